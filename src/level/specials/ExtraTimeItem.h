// One flying clock: it turns face up, and a trail flies from it to the timer. It goes on while the game is paused.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace rummage {

class CommonCounter;

class ExtraTimeItem : public Component {
public:
    enum class EState { UNDEFINED, ACTIVATE_PHASE_1, ACTIVATE_PHASE_2, DISAPPEARING, DESTROY };

    /// With its seconds, as it starts to turn and again as its trail sets off.
    static inline Event<ExtraTimeItem&, float, EState> OnActivated;
    /// With its seconds: the trail has reached the timer.
    static inline Event<ExtraTimeItem&, float> OnDeactivated;

    /// Without a counter the trail stays where it is.
    void Activate(float timeToAdd, Object& gameplayOverlay, CommonCounter* timeCounter, bool isPregame);

    bool isPregame() const { return m_isPregame; }
    bool isInFlight() const { return m_state == EState::ACTIVATE_PHASE_1 || m_state == EState::ACTIVATE_PHASE_2; }

private:
    void Update() override;
    void OnDestroy() override;

    void SetState(EState state);
    void OnAnimatorEvent(const std::string& name);
    void SpawnTrails();
    Coroutine MoveUp(float duration);

    EState m_state = EState::UNDEFINED;
    float m_timer = 0;
    float m_timeToAdd = 0;
    bool m_isPregame = false;
    Ref<CommonCounter> m_timeCounter;
    Ref<Object> m_gameplayOverlay;

    Quat m_phase1StartRotation = NO_ROTATION;
    float m_activateDuration = 0;
    /// What is left of the clock's clip when the trail sets off.
    float m_activateRestOfTime = 0;

    Ref<Object> m_trail;
    float m_trailDuration = 0;
    Vec2 m_phase2TrailsStartPosition{0};
    Vec2 m_phase2TrailsEndPosition{0};
};

} // namespace rummage
