// One day of the daily bonus popup: its title, its rewards, and whether it is claimed, today's, missed or to come.
// Today's cell claims at a tap; the cell after it counts down to the next claim.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

class Countdown;
class RewardReceiveFeedback;

class DailyBonusPopupElement : public Component {
public:
    enum class State { PAST, CURRENT_PRE_DELAY, CURRENT_IDLE, CURRENT_DONE, FUTURE_PRE_DELAY, FUTURE, PAST_MISSED };

    /// Seconds, unscaled, that today's cell waits before it invites a tap.
    static constexpr float PRE_DELAY_DURATION = 1.25f;

    /// `day` is the streak day from 0, or in weekday mode a day whose remainder by 7 is the weekday. `callback` is
    /// told of the claim; `toast` is the popup's come-back-tomorrow toast.
    virtual void Init(int day, Callback<DailyBonusPopupElement&> callback, Object* toast);
    /// Shows that day afresh from the saved claims: at first, and again when a claim comes due under the open popup.
    virtual void ShowDay(int day);
    /// The popup's claim has ended: the claimed cell settles, the next one shows its countdown.
    virtual void RewardOverlayClosed();
    void SetState(State state);
    State state() const { return m_state; }
    /// The cycle index that it claims and shows, 0 to 6.
    int cycleDay() const { return m_day % 7; }
    /// A tap on the cell itself.
    void OnButtonClicked();
    /// What its claim drew: one reward or none, granted with the claim; several, left to the popup's chest.
    const std::vector<Reward>& claimedRewards() const { return m_claimed; }

protected:
    void OnStart() override;
    void Update() override;
    /// The look that a state takes once its cell stands on screen.
    virtual void ShowFirstLook();
    /// Each frame while the countdown to the next claim shows; the countdown itself counts on its own.
    virtual void UpdateTimeToCollect() { }
    virtual void SetRewards();
    virtual void ShowGiftIcon(bool show);
    virtual void UpdateToCurrentDoneState();
    virtual void DelayedShowTimer();

    bool IsClaimable() const { return m_state == State::CURRENT_PRE_DELAY || m_state == State::CURRENT_IDLE; }
    void Claim();
    std::vector<Reward> rewards() const;
    Ref<Object> Optional(std::string_view name) const { return Find(name); }

    int m_day = 0;
    bool m_shouldShowTimer = false;
    Ref<Object> m_giftIcon;
    Ref<Object> m_rewardContainer;

private:
    void UpdateState();
    void RunStateStep();
    void SetMarks(bool checkmark, bool cross);
    void SetBackgrounds(bool active, bool inactive);
    void GreyRewards(bool grey);
    void SetShowTimer();
    void PlayComebackTomorrowAnimation();
    void ShowHandIfStillWaiting();

    Callback<DailyBonusPopupElement&> m_callback;
    std::vector<Reward> m_claimed;
    Ref<Object> m_toast;
    Ref<RewardReceiveFeedback> m_rewardFeedback;
    Ref<Countdown> m_countdown;
    State m_state = State::FUTURE;
    float m_timer = 0;
    bool m_initialStateDefined = false;
    bool m_started = false;
};

} // namespace rummage
