// Pops its object up to the scale "punchScale" and lets it sink back to 1, in game time.
#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace rummage {

class PunchAnimation final : public Component {
public:
    void Animate(float delay = 0);
    void Stop();
    bool isAnimating() const { return m_timer.has_value(); }

private:
    void ReadProperties(Properties& properties) override;
    void Update() override;

    float m_scale = 1.15f;
    std::optional<float> m_timer; ///< Negative during the delay.
};

} // namespace rummage
