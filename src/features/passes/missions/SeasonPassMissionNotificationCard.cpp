/*
 * Runs the banner as a small state machine. Init stores the counts and enters IN, Update moves it
 * through BAR_FILLS and IDLE to OUT by a timer that restarts with each state, and a tap jumps
 * straight to OUT. Completion is reported at most once for each Init, while closing is reported
 * just before the object is destroyed.
 */
#include "features/passes/missions/SeasonPassMissionNotificationCard.h"

#include "engine/animation/Animator.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/values/Checked.h"

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

struct StateDurations {
    // Indexed by State in its declared order, so reordering the enum would mix up the times.
    // Without an animator IN and OUT stay at 0 and pass on the next update.
    std::array<float, 4> seconds{0, 1, 1, 0};
};

// Shared by all cards, so the clip lengths read by one Init apply to every card of the run.
PerRun<StateDurations> s_durations;

float FillOf(int amount, int goal)
{
    return goal > 0 ? std::clamp(static_cast<float>(amount) / goal, 0.f, 1.f) : 0;
}

} // namespace

std::array<float, 4>& SeasonPassMissionNotificationCard::STATE_DURATION()
{
    return s_durations->seconds;
}

void SeasonPassMissionNotificationCard::Init(const SeasonPassMission& mission, int startAmount, int endAmount,
    Callback<SeasonPassMissionNotificationCard&> completed, Callback<SeasonPassMissionNotificationCard&> closed)
{
    m_completedCallback = std::move(completed);
    m_closedCallback = std::move(closed);
    m_completedCallbackCalled = false;
    BindChildren();
    m_animator = object().Get<Animator>();
    if (const Ref<Button> button = object().Get<Button>()) {
        // Init can run again on a card still in view; without clearing, one tap would call the
        // handler several times.
        button->OnClick.Clear();
        button->OnClick.Subscribe(this, &SeasonPassMissionNotificationCard::OnButtonClicked);
    }
    if (m_animator) {
        STATE_DURATION()[static_cast<int>(State::IN)] = m_animator->LengthOf("In");
        STATE_DURATION()[static_cast<int>(State::OUT)] = m_animator->LengthOf("Out");
    }
    // Both counts are held between 0 and the goal, and a negative goal counts as 0. With a goal of
    // 10, a step from 7 to 12 becomes 7 to 10, and the bar runs from 0.7 to 1.
    m_startAmount = std::clamp(startAmount, 0, std::max(mission.amount, 0));
    m_endAmount = std::clamp(endAmount, 0, std::max(mission.amount, 0));
    m_startFillAmount = FillOf(m_startAmount, mission.amount);
    m_endFillAmount = FillOf(m_endAmount, mission.amount);
    // Must come before Show, which limits the count by the goal of the mission stored here.
    RefreshStaticUI(mission);
    Show(m_startFillAmount, m_startAmount);
    SetState(State::IN);
}

void SeasonPassMissionNotificationCard::Show(float fill, int amount)
{
    SetProgress(std::clamp(fill, 0.f, 1.f), std::clamp(amount, 0, std::max(m_mission.amount, 0)));
}

void SeasonPassMissionNotificationCard::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::IN:
        if (m_animator) {
            m_animator->setComponentEnabled(true);
            m_animator->Play("In");
        }
        break;
    case State::BAR_FILLS:
        // With nothing to fill, the bar's second is skipped. The nested SetState has already
        // changed the state and timer, so nothing may follow it here.
        if (std::abs(m_startFillAmount - m_endFillAmount) < 1e-5f) {
            Show(m_endFillAmount, m_endAmount);
            TryCallCompletedCallback();
            SetState(State::IDLE);
        }
        break;
    case State::IDLE:
        if (m_animator)
            m_animator->setComponentEnabled(false);
        break;
    case State::OUT:
        // A tap can cut the filling short; a mission whose end count meets the goal is still
        // reported then.
        TryCallCompletedCallback();
        if (m_animator) {
            m_animator->setComponentEnabled(true);
            m_animator->Play("Out");
        }
        break;
    }
}

void SeasonPassMissionNotificationCard::Update()
{
    // Unscaled time keeps the banner moving when the game's time is slowed or stopped.
    m_timer += Time::unscaledDeltaTime();
    const float duration = STATE_DURATION()[static_cast<int>(m_state)];
    switch (m_state) {
    case State::IN:
        if (m_timer >= duration)
            SetState(State::BAR_FILLS);
        break;
    case State::BAR_FILLS:
        if (duration > 0 && m_timer < duration) {
            const float progress = std::clamp(m_timer / duration, 0.f, 1.f);
            const float fill = m_startFillAmount + (m_endFillAmount - m_startFillAmount) * progress;
            // Halfway from 7 to 10 the value is 8.5, which rounds to the even 8, while the bar
            // moves on smoothly.
            const auto shown
                = static_cast<int>(RoundHalfEven(m_startAmount + (m_endAmount - m_startAmount) * progress));
            Show(fill, shown);
            break;
        }
        Show(m_endFillAmount, m_endAmount);
        TryCallCompletedCallback();
        SetState(State::IDLE);
        break;
    case State::IDLE:
        if (m_timer >= duration)
            SetState(State::OUT);
        break;
    case State::OUT:
        if (m_timer >= duration) {
            // The receiver gets the card while it still exists, so it can compare it and let go of
            // its reference.
            m_closedCallback(*this);
            object().Destroy();
        }
        break;
    }
}

void SeasonPassMissionNotificationCard::TryCallCompletedCallback()
{
    // The end count was limited to the goal, so meeting it means finished. The flag is set before
    // the call, so a callback that leads back here cannot report twice.
    if (m_completedCallbackCalled || m_mission.name.empty() || m_endAmount < m_mission.amount)
        return;
    m_completedCallbackCalled = true;
    m_completedCallback(*this);
}

void SeasonPassMissionNotificationCard::OnButtonClicked()
{
    // Tapping a card already leaving would otherwise restart its timer and its clip.
    if (m_state != State::OUT)
        SetState(State::OUT);
}

} // namespace rummage
