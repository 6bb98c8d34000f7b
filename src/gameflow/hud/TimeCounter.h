// The heads-up timer. It counts added time in smoothly, warns as the time runs low, and is where clocks fly to.
#pragma once

#include "level/collector/CommonCounter.h"

namespace rummage {

class Animator;
class Level;
class Text;

class TimeCounter : public CommonCounter {
public:
    enum class ETimerState { IDLE, FREEZE, EXTRA_TIME, LOW_TIME, OUT_OF_TIME };

    /// "1:15" for 75.9.
    static std::string FormatTime(float seconds);

    void Init(Level& level);
    ETimerState state() const { return m_state; }

    void Refresh(bool) override { }
    Object& GetLocation() const override { return object(); }

private:
    void Update() override;
    void Reset();
    void SetState(ETimerState state);
    void ReturnToIdleAfter(float seconds);
    /// A clock has just added that many seconds to the level.
    void CountIn(float timeToAdd);
    void OnFreezeTimeUsed();
    void UpdateWarnings(float shown);

    ETimerState m_state = ETimerState::IDLE;
    Ref<Level> m_level;
    Ref<Text> m_timerText;
    Ref<Animator> m_clockAnimator;
    Ref<Animator> m_arrowAnimator;

    bool m_lowTimeWarningEnabled = false;
    bool m_outOfTimeWarningEnabled = false;
    float m_outOfTimeWarningThreshold = 5;
    float m_warningCooldown = 0;

    /// Seconds that the level has and the display has not yet counted in.
    float m_timeAdded = 0;
    float m_timeAnimationSmoothing = 0;
    float m_extraTimeAnimationDuration = 0;
    float m_extraTimeAnimationTimer = 0;
};

} // namespace rummage
