// The banner by which the main screen announces a finished season mission: it comes in, fills its bar from the old
// count to the new one, waits a second and leaves, or leaves at once when tapped.
#pragma once

#include "engine/core/Callback.h"
#include "engine/values/Enum.h"
#include "features/passes/missions/SeasonPassMissionView.h"

#include <array>

namespace rummage {

class Animator;

class SeasonPassMissionNotificationCard final : public SeasonPassMissionView {
public:
    NESTED_ENUM(State, IN, BAR_FILLS, IDLE, OUT);

    /// Seconds in each state; the card's "In" and "Out" clips set the first and the last.
    static std::array<float, 4>& STATE_DURATION();

    /// `completed` runs once, when the bar has reached the goal; `closed` as the card goes.
    void Init(const SeasonPassMission& mission, int startAmount, int endAmount,
        Callback<SeasonPassMissionNotificationCard&> completed, Callback<SeasonPassMissionNotificationCard&> closed);
    State state() const { return m_state; }

private:
    void Update() override;
    void SetState(State state);
    void TryCallCompletedCallback();
    void OnButtonClicked();
    void Show(float fill, int amount);

    Ref<Animator> m_animator;
    Callback<SeasonPassMissionNotificationCard&> m_completedCallback;
    Callback<SeasonPassMissionNotificationCard&> m_closedCallback;
    State m_state = State::IN;
    float m_timer = 0;
    int m_startAmount = 0;
    int m_endAmount = 0;
    float m_startFillAmount = 0;
    float m_endFillAmount = 0;
    bool m_completedCallbackCalled = false;
};

} // namespace rummage
