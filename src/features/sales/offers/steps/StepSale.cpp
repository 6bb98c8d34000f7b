#include "features/sales/offers/steps/StepSale.h"

#include "economy/rewards/RewardManager.h"
#include "profile/Profile.h"

namespace rummage {

void StepSale::Claim(int step, const Json& addedParameters)
{
    if (step != nextStep() || step > totalSteps() || ProductOfStep(step))
        return;
    const std::vector<Reward> rewards = GetRewards(step);
    // The step is counted before the grant saves, so that both are in one save.
    AdvanceStep();
    RewardManager::instance().Claim(rewards, std::string(transactionName()), addedParameters);
    Profile::Save();
}

void StepSale::CreditPurchase(int step, const std::string& product)
{
    // The last step is free, and never bought.
    if (step != nextStep() || step >= totalSteps() || ProductOfStep(step) != product)
        return;
    AdvanceStep();
    Profile::Save();
}

} // namespace rummage
