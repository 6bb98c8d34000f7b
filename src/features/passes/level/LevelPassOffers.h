// The offer of the level pass's premium pass. Its product and rewards follow the player's habit group; the last
// chance sells the premium rewards of the tiers completed, in two rows.
#pragma once

#include "features/passes/common/PassSalePopup.h"

namespace rummage {

class LevelPassSalePopup : public PassSalePopup {
private:
    std::string productId() const override;
    PurchaseContext context(bool isFromLastChance) const override;
    std::vector<Reward> lastChanceRewards() const override;
    TimeSpan timeLeft(bool isFromLastChance) const override;
    void ShowRewards(bool isFromLastChance) override;
    void ShowLastChanceRewards();
    void ShowTierRewards();
};

} // namespace rummage
