/*
 * Turns a plain entry into a sale that the manager can judge and show. The constructor settles
 * what depends on the player, writing the product and any begun time limit back into the entry,
 * which is what the manager saves. The checks of validity, time and placement then work from these
 * settled values, while past purchases are looked up anew at each call.
 */
#include "features/sales/storesales/segmented/SegmentedSale.h"

#include "app/TimeUtils.h"
#include "backend/FeatureManagerBase.h"
#include "base/Clock.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/purchases/ProfilePurchases.h"
#include "store/StoreManager.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr int MAX_OTHER_REWARDS = 6;

std::vector<Reward> ParseRewards(const Json& array)
{
    std::vector<Reward> rewards;
    for (const Json& element : array.items()) {
        // Reward raises any amount to its least, so what is to be dropped is told by the amount as written.
        if (Reward reward(element, true); reward.type != Reward::Type::NONE && element["amount"].asInt() > 0)
            rewards.push_back(std::move(reward));
    }
    return rewards;
}

bool CanUseRemoveAds(const std::string& productId)
{
    Profile& profile = Profile::instance();
    return !profile.previousPurchases().WasPurchased(productId) && !profile.player().adsRemoved
        && StoreManager::CanPurchase(productId);
}

/// The product that this player can buy in its place; empty for none.
std::string ResolveProduct(std::string productId)
{
    // With the ads already removed, "segmentedSaleRemoveAds2" becomes "segmentedSale2". If that
    // cannot be bought either, the result is empty and IsValid() turns the sale down.
    if (productId.starts_with(SegmentedSale::PACK_REMOVE_ADS_PREFIX) && !CanUseRemoveAds(productId))
        productId.replace(0, SegmentedSale::PACK_REMOVE_ADS_PREFIX.size(), SegmentedSale::PACK_PREFIX);
    return StoreManager::CanPurchase(productId) ? productId : "";
}

} // namespace

// profileEntry is declared before the other members and so is filled first, which both data()
// calls here rely on.
SegmentedSale::SegmentedSale(SegmentedSaleEntry entry, const SegmentedSaleUISets& uiSets)
    : profileEntry(std::move(entry)), m_uiSet(uiSets.Find(data().uiSet)), m_parsedRewards(ParseRewards(data().rewards))
{
    profileEntry.data.productId = ResolveProduct(productID());
    m_calculatedEndTime = CalculateEndTime();
}

// A limit of 90 minutes begun at 10:00 ends at 11:30 if the sale itself runs past that, and the
// saved end is reused on later loads. If the sale ends sooner, the result is DateTime::MIN, which
// CheckTime() takes as over, so the manager does not hold the sale.
DateTime SegmentedSale::CalculateEndTime()
{
    if (profileEntry.timeLimitEnded != DateTime::MIN)
        return profileEntry.timeLimitEnded;
    if (data().timeLimit < 1)
        return data().endTime;
    // It is not offered with less than its whole time limit.
    if (const DateTime end = Clock::utcNow().AddMinutes(data().timeLimit); end < data().endTime)
        profileEntry.timeLimitEnded = end;
    return profileEntry.timeLimitEnded;
}

int SegmentedSale::unlimitedPrizesHours() const
{
    using enum Reward::Type;
    for (const Reward& reward : m_parsedRewards) {
        // The amount counts minutes and the division drops the rest: 150 gives 2, and 45 gives 0,
        // the same as having no such reward.
        if (reward.type == UNLIMITED_LIFE || reward.type == UNLIMITED_EXTRA_TIME
            || reward.type == UNLIMITED_SUPER_LIGHTNING)
            return reward.amount / 60;
    }
    return 0;
}

bool SegmentedSale::ValidateRewards() const
{
    const auto coinRewards = std::ranges::count(m_parsedRewards, Reward::Type::COIN, &Reward::type);
    return !m_parsedRewards.empty() && coinRewards < 2 && Count(m_parsedRewards) - coinRewards <= MAX_OTHER_REWARDS;
}

bool SegmentedSale::IsValid() const
{
    // The look is tested for null here, so uiSet() and the two ShouldShow methods are meant for
    // sales that have passed this check.
    return !id().empty() && !productID().empty() && ValidateRewards() && m_uiSet && canBePurchased();
}

bool SegmentedSale::unlocked() const
{
    return FeatureManagerBase::HasReachedLevel(data().minimumLevel);
}

bool SegmentedSale::canBePurchased() const
{
    return !data().isOneTimeSale || std::ranges::count(Profile::instance().segmentedSale().purchasedSaleIDs, id()) == 0;
}

bool SegmentedSale::CheckTime() const
{
    return Clock::isReady() && Clock::utcNow() < m_calculatedEndTime;
}

TimeSpan SegmentedSale::timeRemaining() const
{
    return TimeUtils::ClampTimeSpan(m_calculatedEndTime - Clock::utcNow());
}

bool SegmentedSale::ShouldShowOn(SalePlace place) const
{
    const bool isAllowed = IsLossPopup(place) ? data().showOnLossGamePopup : data().showOnStore;
    return isAllowed && unlocked() && !m_uiSet->TemplateFor(place).empty();
}

bool SegmentedSale::ShouldShowOnMap() const
{
    return data().showOnMap && unlocked() && !m_uiSet->button.empty() && !m_uiSet->overlay.empty();
}

PurchaseContext SegmentedSale::AsEngineAnalytics(bool isFromMapIcon) const
{
    return SaleContext(timeRemaining(), id(), SALE_NAME, isFromMapIcon, m_parsedRewards);
}

} // namespace rummage
