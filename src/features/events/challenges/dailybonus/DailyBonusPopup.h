// The popup "dailyBonus": the seven days of this cycle or week, one of which the player claims. A single reward flies
// from its day; several come in a chest that grants them as they are taken, and only then records the claim.
#pragma once

#include "app/windows/Popup.h"
#include "engine/values/DateTime.h"
#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

class DailyBonusPopupElement;
class RewardOverlay;
class SoundEffect;

class DailyBonusPopup : public Popup {
public:
    enum class State { IDLE, REWARD_OVERLAY_DELAY, SHOW_REWARD_OVERLAY, DONE };

    static constexpr std::string_view REWARD_OVERLAY_CHEST = "RewardOverlayDailyBonusChest";
    /// Seconds, unscaled, between a claim and its chest.
    static constexpr float BEFORE_REWARD_DELAY = 0.55f;

    State state() const { return m_state; }

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& button) override;
    Object& animatingElement() const override { return *Bind("DaysContainer"); }

    void OnBonusCollected(DailyBonusPopupElement& cell);
    void SetState(State state);
    void ShowRewardOverlay();
    void RewardOverlayClosed();
    void SetStreakText();
    bool CanClose() const;
    /// Today's cell still takes a claim.
    bool HasDayToClaim() const;
    void CloseScreen();
    /// The first day of the week of the next claim.
    static int FirstDay();
    void OfferNextClaim();

    State m_state = State::IDLE;
    float m_timer = 0;
    /// Whether a claim was due when last looked: one that comes due under the popup is offered at once.
    bool m_wasPending = false;
    std::vector<Ref<DailyBonusPopupElement>> m_dailyBonusElements;
    /// The claimed day's rewards while its chest is still to come.
    std::vector<Reward> m_chestRewards;
    /// When its day was tapped, which is the day that the chest records.
    DateTime m_chestTappedAt;
    Ref<RewardOverlay> m_rewardOverlayGift;
    Ref<SoundEffect> m_loopSound;
};

} // namespace rummage
