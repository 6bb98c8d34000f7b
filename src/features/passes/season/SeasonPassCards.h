// The season pass's cards: a tier's card, whose first tier shows the premium pass's own perks in place of a reward,
// and the card of the secret chests beyond the last tier, which owners of the premium pass open again and again.
#pragma once

#include "features/passes/common/PassRewardCard.h"

#include <functional>

namespace rummage {

class SeasonPassRewardCard : public PassRewardCard {
public:
    // The first visit's walk through the first card: a tooltip over its free reward, then one over the perks.
    void ShowTutorialFreeReward() { ShowTutorial("FreeRewardContainer/TutorialFreeReward"); }
    void ShowTutorialFirstRewardTooltip() { ShowTutorial("PremiumRewardContainer/TutorialFirstRewardTooltip"); }
    void HideTutorialFreeReward() { HideTutorial("FreeRewardContainer/TutorialFreeReward"); }
    void HideTutorialFirstReward() { HideTutorial("PremiumRewardContainer/TutorialFirstRewardTooltip"); }

    /// Pops a tooltip in and holds it until it is hidden; a missing one shows nothing.
    static void ShowTutorial(Ref<Object> tooltip);
    static void HideTutorial(Ref<Object> tooltip);

protected:
    bool showsPerksInstead() const override { return tier() == 0; }
    std::string_view lockPath() const override { return "PremiumRewardContainer/LockedIcon"; }
    /// The first tier's perks take the place of the premium badge too.
    void ShowRewards() override;

private:
    void ShowTutorial(std::string_view path) { ShowTutorial(Find(path)); }
    void HideTutorial(std::string_view path) { HideTutorial(Find(path)); }
};

class SeasonPassSecretBonusCard : public Component {
public:
    /// Shows the chests granted: the screen's overlay, whose claim runs `claim`, which marks them and grants them.
    using ClaimHandler = std::function<void(std::vector<Reward> rewards, std::function<void()> claim)>;

    void Init(ClaimHandler onClaim, std::function<void()> onPremiumPurchase);
    void RefreshUI();

private:
    void ShowLocked();
    void ShowUnlocked();
    void ClaimSecretBonus();
    void OfferSeasonPass();

    ClaimHandler m_onClaim;
    std::function<void()> m_onPremiumPurchase;
    bool m_isWired = false;
};

} // namespace rummage
