// Shakes its object round its place, less and less.
// Its attributes are "axis", "magnitude", "duration", "ignoreTimescale" and "local".
#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace rummage {

class Shaker final : public Component {
public:
    void Shake();
    /// Stops, with the object back in its place.
    void Reset();

private:
    void ReadProperties(Properties& properties) override;
    void Update() override;
    void MoveTo(Vec3 position);

    Vec3 m_axis{1, 1, 0};
    float m_magnitude = 100;
    float m_duration = 0.25f;
    bool m_ignoreTimescale = false;
    bool m_local = true;

    std::optional<Vec3> m_origin; ///< Only while it shakes.
    float m_timer = 0;
};

} // namespace rummage
