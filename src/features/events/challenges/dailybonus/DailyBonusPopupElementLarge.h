// The grand day of the daily bonus popup: a gift that holds several rewards, which a tap shows in a bubble, and the
// countdown to more once it is claimed. With a single reward it is a plain day, drawn larger.
#pragma once

#include "features/events/challenges/dailybonus/DailyBonusPopupElement.h"

namespace rummage {

class DailyBonusPopupElementLarge : public DailyBonusPopupElement {
public:
    void Init(int day, Callback<DailyBonusPopupElement&> callback, Object* toast) override;
    void ShowDay(int day) override;

private:
    void ShowFirstLook() override;
    void UpdateTimeToCollect() override;
    void SetRewards() override;
    void ShowGiftIcon(bool show) override;
    void UpdateToCurrentDoneState() override;
    void DelayedShowTimer() override;

    void OnGiftPressed();
    bool ShowsOpenGift() const { return state() == State::CURRENT_DONE || state() == State::PAST; }
    /// The line under the title: what the day asks of the player in its state.
    void ShowObjective();
    void ShowTitle();

    bool m_moreThanOneReward = false;
};

} // namespace rummage
