// Shrinks its object, or the descendant "pressTarget", while a finger holds it. A plain Button only looks squeezed;
// this one really scales, and can act out a press that nobody made.
#pragma once

#include "engine/ui/pointer/PointerHandler.h"

#include <optional>

namespace rummage {

class ButtonPressAnimation final : public PointerHandler {
public:
    using OnFinished = std::function<void(ButtonPressAnimation&)>;

    /// Presses and releases without a touch, and calls `callback` at the smallest point.
    void Simulate(OnFinished callback = {});
    bool isAnimating() const { return m_state != State::IDLE; }

private:
    enum class State { IDLE, PRESSING, PRESSED, RELEASING };

    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override { OnPointerUp(pointer); }

    void SetState(State state);
    void ScaleTowards(Vec3 goal, State whenThere);

    std::string m_targetName;
    Ref<Object> m_target;
    float m_scale = 0.9f;
    float m_duration = 0.035f;

    State m_state = State::IDLE;
    float m_timer = 0;
    Vec3 m_originalScale{1};
    Vec3 m_velocity{0};
    std::optional<int> m_pointerID;
    bool m_simulating = false;
    OnFinished m_callback;
};

} // namespace rummage
