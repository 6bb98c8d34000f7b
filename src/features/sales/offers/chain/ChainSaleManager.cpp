/*
 * Applies the chain's rules on top of the dated sale: which step is next, what it costs or gives,
 * and how it is counted. The saved itemsCollected is the only record of progress, and the next
 * step is that count plus one. Free steps come in through Claim or ClaimDrawn and bought ones
 * through CreditStep; all of them end in MarkClaimed.
 */
#include "features/sales/offers/chain/ChainSaleManager.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/sales/ProfileOfferSales.h"

#include <fmt/core.h>

namespace rummage {
namespace {

bool Any(const CatalogueSale&)
{
    return true;
}

/// The products of steps 2 to 4, and no rewards, while no template is known.
SaleTemplate BuiltInTemplate()
{
    return {.iaps = {"chainSale1", "chainSale2", "chainSale3"}};
}

} // namespace

ChainSaleManager::ChainSaleManager() : DatedSaleManager(std::string(REWARD_PREFIX), PATH, BuiltInTemplate()) { }

void ChainSaleManager::Init()
{
    StartDatedSale();
    m_initialized = true;
}

ProfileChainSale& ChainSaleManager::saved() const
{
    return Profile::instance().chainSale();
}

std::string ChainSaleManager::buttonVisualPath() const
{
    if (currentSale())
        return currentSale()->buttonPath;
    // Without a current sale the icon comes from whichever sale is running, with no test of
    // country or warm-up.
    const CatalogueSale* running = m_catalogue.Search(Clock::utcNow(), Any, false);
    return running ? running->buttonPath : "";
}

std::string ChainSaleManager::LinkToShare() const
{
    return Config::instance().GetValue(Key("shareLink"), std::string());
}

int ChainSaleManager::GetDiscount(int saleNum) const
{
    const std::vector<int> discounts = Config::instance().GetArray<int>(Key("discountValues"));
    // The list starts at step 1: with values 0, 20 and 30, step 2 shows 20, and step 4, past the
    // end, shows 0.
    return saleNum >= 1 && saleNum <= static_cast<int>(discounts.size()) ? discounts[saleNum - 1] : 0;
}

std::optional<std::string> ChainSaleManager::ProductOfStep(int saleNum) const
{
    if (saleNum < 2 || saleNum > MAX_UI_SLOTS)
        return std::nullopt;
    // Step 2 takes the first product and step 4 the third.
    return currentTemplate().iaps[saleNum - 2];
}

std::vector<Reward> ChainSaleManager::GetRewards(int saleNum) const
{
    const size_t index = saleNum == MAX_ITEMS_INCLUDING_FINAL ? 1 : 0;
    if (index >= currentTemplate().rewards.size())
        return {};
    return RewardManager::instance().GetRewards(currentTemplate().rewards[index]);
}

bool ChainSaleManager::Claim(int saleNum, const Json& addedParameters)
{
    if (saleNum != itemsCollected() + 1 || ProductOfStep(saleNum))
        return false;
    const std::vector<Reward> rewards = GetRewards(saleNum);
    // An empty draw leaves the step uncounted, so it can be claimed again later.
    if (rewards.empty())
        return false;
    ClaimDrawn(rewards, addedParameters);
    return true;
}

void ChainSaleManager::ClaimDrawn(const std::vector<Reward>& rewards, const Json& addedParameters)
{
    // The caller must make sure that the final step is next, as this counts the next step
    // whichever it is.
    MarkClaimed([&] { RewardManager::instance().Claim(rewards, std::string(REWARD_PREFIX), addedParameters); });
}

Json ChainSaleManager::SaleParameters(int saleNum) const
{
    return DatedSaleManager::SaleParameters().Set("transactionSlot", saleNum);
}

void ChainSaleManager::CreditStep(int saleNum, const std::string& product)
{
    // A second credit for the same step fails the first test, since the count has already moved
    // on. The product must also match the current template's.
    if (saleNum != itemsCollected() + 1 || saleNum >= MAX_ITEMS_INCLUDING_FINAL || ProductOfStep(saleNum) != product)
        return;
    MarkClaimed();
}

void ChainSaleManager::MarkClaimed(const std::function<void()>& grant)
{
    // The step, its rewards and what its listeners count of it, as a team chest mission, go into one save: a kill
    // between two would leave the step taken and its mission at nothing, and the free step comes only once.
    SaveAsOne([&] {
        // The count goes up before the grant and the event, so whoever reads itemsCollected during
        // either sees the new value.
        ++saved().itemsCollected;
        if (grant)
            grant();
        OnItemCollected.Raise(1);
    });
}

} // namespace rummage
