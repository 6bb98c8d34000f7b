// Scrolls the main texture of the Plate on its object by `speedX` and `speedY` texture widths a second, on game time:
// running water, a conveyor, drifting clouds. The settings are template attributes of the same names.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace rummage {

class Plate;

class UVAnimation final : public Component {
public:
    float speedX = 0.1f;
    float speedY = 0.1f;

    /// Where the texture stands, in widths: each part above -1 and below 1, with the sign of its speed.
    Vec2 offset() const { return m_offset; }

private:
    void ReadProperties(Properties& properties) override;
    void OnStart() override;
    void Update() override;

    Ref<Plate> m_plate;
    Vec2 m_offset{0};
};

} // namespace rummage
