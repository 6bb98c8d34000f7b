// One tier of a pass's track: its number on a stretch of the track's bar, and its free and premium sides, each with
// its reward, or a chest whose tooltip lists its rewards, claim button and check mark. The premium side is locked
// without the premium pass, and its lock explains how to open it. A card is drawn against a tier count of its own,
// which lags behind the pass while the screen still plays the progress to it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Animator;
class Graphic;
class PassView;
class RectTransform;
class RewardReceiveFeedback;
class Text;

class PassRewardCard : public Component {
public:
    /// Binds and wires it once; Init may follow any number of times. What leaves `visibleArea` of its tooltips and
    /// floating rewards is put away at once.
    void Attach(PassView& pass, Callback<> onTierClaimed, Ref<RectTransform> visibleArea);
    /// Shows `tier` as a pass whose completed count is `shownTier` sees it.
    void Init(int tier, int shownTier);
    /// Redraws from the pass and the shown count.
    void UpdateState();
    /// The screen's progress has reached it: it is drawn against the pass as it is.
    void CompleteRemainingProgressAnimation();
    void ActivateInactiveBackground(bool isActive);
    /// Fills its stretch of the bar, held to 0..1; the first fill to the end plays the tier's sound.
    void SetProgressFillImmediate(float amount);
    /// The stretch of the bar, which fills from its top down: the tracker rides it.
    Object& progressTrack() const;

    int tier() const { return m_tier; }
    /// Grants a finished side once, shows it float away and redraws; false when it was not to be claimed.
    bool ClaimFreeRewards();
    bool ClaimPremiumRewards();
    /// After a claim-all has granted a side: shows its rewards float away and redraws.
    void ShowClaimed(bool isPremium, const std::vector<Reward>& rewards);
    void HidePremiumActivateTooltip();
    void HidePremiumChestRewardsTooltip();

    /// Raised by the card whose premium side has just opened a tooltip.
    static inline Event<PassRewardCard&> OnTooltipShown;

protected:
    PassView& pass() const { return *m_pass; }
    /// The premium side's look for a tier without rewards of its own, such as the season's first.
    virtual bool showsPerksInstead() const { return false; }
    /// The lock of the premium side, also a button.
    virtual std::string_view lockPath() const { return "PremiumRewardContainer/LockIcon"; }
    /// A press on the premium side explains it unless its reward can be claimed right now.
    virtual void TryShowPremiumRewardTooltip();
    virtual void ShowRewards();
    void ShowPremiumActivateTooltip();
    void ShowPremiumChestRewardsTooltip();
    bool isFinished() const { return m_tier < m_shownTier; }

private:
    void Update() override;
    bool IsInView(Object& shown) const;
    void ShowSideRewards(std::string_view side, const std::vector<Reward>& rewards);
    void ShowFreeSide();
    void ShowPremiumSide();
    void PlayFeedback(std::string_view side, const std::vector<Reward>& rewards);
    void PlayTooltip(std::string_view path);
    void PlaceInView(Object& tooltip) const;
    void HideTooltip(std::string_view path);
    /// A press on the free side: what it held once claimed, what its chest holds before.
    void ShowTooltip();
    bool isLocked() const { return m_tier > m_shownTier; }
    std::string TooltipText(std::string_view finished, std::string_view unfinished) const;

    PassView* m_pass = nullptr;
    Callback<> m_onTierClaimed;
    Ref<RectTransform> m_visibleArea;
    int m_tier = 0;
    int m_shownTier = 0;
    float m_lastAmountForSound = 0;
    Ref<Graphic> m_fill;
    Ref<Object> m_freeSide;
    Ref<Object> m_premiumSide;
    Ref<RewardReceiveFeedback> m_freeFeedback;
    Ref<RewardReceiveFeedback> m_premiumFeedback;
};

} // namespace rummage
