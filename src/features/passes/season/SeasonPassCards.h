// The season pass's cards: a tier's card, whose first tier shows the premium pass's own perks in place of a reward,
// and the card of the secret chests beyond the last tier, which owners of the premium pass open again and again.
#pragma once

#include "features/passes/common/PassRewardCard.h"

#include <functional>

namespace rummage {

class SeasonPassRewardCard : public PassRewardCard {
protected:
    bool showsPerksInstead() const override { return tier() == 0; }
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
