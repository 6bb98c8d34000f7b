/*
 * Decides whether a lapsed payer gets a bundle, and which one, from the days since the last
 * purchase and the habit segment. Eligibility is worked out live from the profile and the clock,
 * whereas the product and the sale name come from what OpenWindow stored, so they hold still while
 * a window runs.
 */
#include "features/sales/storesales/inactivepayers/InactivePayersSaleManager.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using SaleType = InactivePayersSaleType;

ProfileInactivePayersSale& Saved()
{
    return Profile::instance().inactivePayersSale();
}

bool HasEverPaid()
{
    // DateTime::MIN marks a player with no purchase on record.
    return Profile::instance().segmentation().lastPurchaseDate != DateTime::MIN;
}

std::string_view ByType(std::string_view first, std::string_view second)
{
    return Saved().saleType == SaleType::FIRST ? first : Saved().saleType == SaleType::SECOND ? second : "";
}

} // namespace

SaleType InactivePayersSaleManager::currentSaleType()
{
    if (!Clock::isReady() || !HasEverPaid())
        return SaleType::NONE;
    const Config& config = Config::instance();
    const double days = (Clock::utcNow() - Profile::instance().segmentation().lastPurchaseDate).totalDays();
    // The longer threshold has to be asked first: with 30 and 60 days, say, a player 70 days away
    // passes both and should get SECOND.
    if (days >= config.GetValue("inactivePayersSale.secondSaleDaysFromLastPurchase", 0))
        return SaleType::SECOND;
    if (days >= config.GetValue("inactivePayersSale.firstSaleDaysFromLastPurchase", 0))
        return SaleType::FIRST;
    return SaleType::NONE;
}

std::string InactivePayersSaleManager::currentProductID()
{
    const HabitSegment habit = Saved().saleHabitSegment;
    // A player of unknown habit is sold the HABIT_2 product.
    const int digit = static_cast<int>(habit == HabitSegment::UNKNOWN ? HabitSegment::HABIT_2 : habit);
    return fmt::format("{}{}{}", PRODUCT_ID_PREFIX, ByType("A", "B"), digit);
}

std::string InactivePayersSaleManager::currentSaleName()
{
    return std::string(ByType("inactivePayersFirstSale", "inactivePayersSecondSale"));
}

ProfileRecurringSale& InactivePayersSaleManager::saved() const
{
    return Saved();
}

bool InactivePayersSaleManager::isCandidate() const
{
    // Without the clock there is no telling how long ago a payer paid.
    return Clock::isReady() ? canPurchase() : HasEverPaid();
}

void InactivePayersSaleManager::OpenWindow(DateTime now)
{
    // Reset comes first, as it clears the last window's record before this one's is written. The
    // base class saves the profile afterwards.
    Saved().Reset();
    Saved().saleType = currentSaleType();
    Saved().saleHabitSegment = Profile::instance().segmentation().habitSegment;
    Saved().endTime = now.AddHours(Config::instance().GetValue("inactivePayersSale.duration", 0));
}

} // namespace rummage
