// A tier's card on the level pass. Its tiers with a free side keep the rewards of each side in a chest that lists
// them when pressed; the others show their first premium reward.
#pragma once

#include "features/passes/common/PassRewardCard.h"

namespace rummage {

class LevelPassRewardCard : public PassRewardCard {
protected:
    /// A chest still to be claimed lists its rewards; an owner's reward still to be claimed needs no explaining.
    void TryShowPremiumRewardTooltip() override;
};

} // namespace rummage
