/*
 * Schedules a weekly sale for each habit segment and grants its unlimited lives once paid for.
 * Init reads the sales from the configuration. RefreshOnline then compares the clock with the
 * window saved in the profile, sets the status and has NewEvent write a new window when the old
 * one has ended. The saved window and its bought flag are the state that the status, the remaining
 * time and the claim share. The product is looked up by the player's present habit at each call,
 * while a running window keeps its times.
 */
#include "features/sales/storesales/unlimitedlives/UnlimitedLivesSaleManager.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "store/StoreManager.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr int SALE_COUNT = 3;

struct Payout {
    std::string_view key; ///< The product, then the sale group.
    int minutes;
};

// Keys are matched whole: "unlimitedLiveSale2" in group "B" looks up "unlimitedLiveSale2B" and
// pays 1440 minutes, which is 24 hours.
constexpr Payout PAYOUTS[] = {
    {"unlimitedLiveSale1A", 300},
    {"unlimitedLiveSale2A", 720},
    {"unlimitedLiveSale3A", 1440},
    {"unlimitedLiveSale1B", 600},
    {"unlimitedLiveSale2B", 1440},
    {"unlimitedLiveSale3B", 2880},
};

ProfileUnlimitedLivesSale& Saved()
{
    return Profile::instance().unlimitedLivesSale();
}

/// Of a window that began on an earlier day and still runs, by at most a day; else of today's, or the next.
DateTime WindowStart(const UnlimitedLivesSaleManager::Sale& sale, DateTime now)
{
    // Take a sale on Mondays for 24 hours. On Tuesday at 09:00, the last start is Monday 11:00 and
    // its end is Tuesday 11:00, so Monday's start is returned. On Tuesday at 12:00 that has
    // passed, and next Monday 11:00 is the result.
    const DateTime today = now.date().AddHours(UnlimitedLivesSaleManager::START_HOUR);
    DateTime earliest = DateTime::MAX;
    for (const DayOfWeek day : sale.daysOfWeek) {
        const DateTime next = TimeUtils::GetNextWeekDay(today, day);
        const DateTime last = next.AddDays(-7);
        // The cap of 24 hours applies only to finding a window that is already under way. NewEvent
        // still gives the window its full duration.
        if (now < last.AddHours(std::min(sale.durationHours, 24)))
            return last;
        // With several days, the nearest coming start wins, whatever the order of the list.
        // DateTime::MAX is returned only for an empty list, which NewEvent rules out before it
        // calls.
        earliest = std::min(earliest, next);
    }
    return earliest;
}

} // namespace

void UnlimitedLivesSaleManager::OnCreate()
{
    // By the product that was paid for, not from the popup: a payment may clear in a later run, and paying may itself
    // change the player's habit, and so the sale.
    StoreManager::OnPurchaseComplete.Subscribe(
        this, [](bool success, const StoreProduct& product, const PurchaseContext&) {
            // Every completed purchase arrives here. ClaimReward ignores those whose product has
            // no payout in the table.
            if (success)
                ClaimReward(product.id);
        });
}

void UnlimitedLivesSaleManager::Init()
{
    for (int number = 1; number <= SALE_COUNT; ++number)
        LoadSale(fmt::format("unlimitedLivesSale.sales.sale{}", number));
    StartStatus();
    m_initialized = true;
}

void UnlimitedLivesSaleManager::LoadSale(const std::string& key)
{
    const Config& config = Config::instance();
    Sale sale{{}, config.rawEntry(key + ".durationHours").asInt(), config.rawEntry(key + ".productId").asString()};
    for (int day = 1; day <= 7; ++day) {
        // The keys count days from 1 and the enum from 0, so "day1ofweekActive" gives the value 0
        // and "day7ofweekActive" gives 6.
        if (config.rawEntry(fmt::format("{}.day{}ofweekActive", key, day)).asBool())
            sale.daysOfWeek.push_back(static_cast<DayOfWeek>(day - 1));
    }
    // Each habit gets its own copy of the sale. A habit listed by two sales keeps the
    // lower-numbered one, as try_emplace does not overwrite.
    for (const Json& habit : config.rawEntry(key + ".habitSegment").items())
        m_sales.try_emplace(static_cast<HabitSegment>(habit.asInt()), sale);
}

const UnlimitedLivesSaleManager::Sale* UnlimitedLivesSaleManager::playersSale() const
{
    const auto found = m_sales.find(Profile::instance().segmentation().habitSegment);
    return found == m_sales.end() ? nullptr : &found->second;
}

int UnlimitedLivesSaleManager::unlockLevel() const
{
    // The sum is made in 64 bits, so the largest int does not overflow before it is clamped.
    return ClampToInt(int64_t{FeatureManagerBase::unlockLevel()} + 1);
}

bool UnlimitedLivesSaleManager::isActive() const
{
    return status() == Status::ACTIVE && !Saved().isBought;
}

TimeSpan UnlimitedLivesSaleManager::timeRemaining() const
{
    return status() == Status::ACTIVE ? TimeUtils::ClampTimeSpan(Saved().endTime - Clock::utcNow()) : TimeSpan::ZERO;
}

std::string UnlimitedLivesSaleManager::startDateID()
{
    return fmt::format("{:02}{}", Saved().startTime.isoWeek(), Saved().startTime.year());
}

std::string UnlimitedLivesSaleManager::GetSaleGroup()
{
    return Config::instance().GetValue("unlimitedLivesSale.saleGroupA", false) ? "A" : "B";
}

const StoreProduct* UnlimitedLivesSaleManager::GetProduct() const
{
    // The habit is read afresh, so the product can change within one window.
    const Sale* sale = playersSale();
    return sale ? StoreManager::FindProduct(sale->productId) : nullptr;
}

std::optional<StorePayout> UnlimitedLivesSaleManager::GetPayout(const std::string& productId)
{
    // No match is a normal result: it is how other products are told apart from this sale's.
    const auto* payout = std::ranges::find(PAYOUTS, productId + GetSaleGroup(), &Payout::key);
    if (payout == std::end(PAYOUTS))
        return {};
    return StorePayout{StorePayoutType::RESOURCE, "unlimitedLives", static_cast<double>(payout->minutes), {}};
}

std::optional<Reward> UnlimitedLivesSaleManager::GetReward() const
{
    const Sale* sale = playersSale();
    const auto payout = sale ? GetPayout(sale->productId) : std::nullopt;
    return payout ? std::optional(Reward(*payout)) : std::nullopt;
}

void UnlimitedLivesSaleManager::ClaimReward(const std::string& productId)
{
    const auto payout = GetPayout(productId);
    if (!payout)
        return;
    const Reward reward(*payout);
    // Marked as bought before the grant, so isActive is already false while the reward is being
    // claimed.
    Saved().isBought = true;
    FeedbackManager::instance().AddPurchasedItem(reward);
    RewardManager::instance().Claim(std::vector{reward}, "unlimitedLivesSale");
}

void UnlimitedLivesSaleManager::RefreshOnline(bool /*force*/)
{
    const DateTime now = Clock::utcNow();
    // DateTime::MIN as the end marks a profile that has had no window yet.
    if (Saved().endTime == DateTime::MIN) {
        NewEvent();
    } else if (Saved().startTime <= now && now <= Saved().endTime) {
        // Both ends of the window count as running.
        SetStatus(Status::ACTIVE);
    } else {
        // A window that is still to come also ends up as OVER, but it is kept. Only one that has
        // passed is replaced.
        if (now > Saved().endTime)
            NewEvent();
        SetStatus(Status::OVER);
    }
}

void UnlimitedLivesSaleManager::NewEvent() const
{
    const Sale* sale = playersSale();
    // Without a sale for the habit, the saved window stays as it is.
    if (!sale)
        return;
    ProfileUnlimitedLivesSale& saved = Saved();
    const DateTime start = sale->daysOfWeek.empty() ? saved.startTime : WindowStart(*sale, Clock::utcNow());
    const DateTime end = start.AddHours(sale->durationHours);
    // An ended window is found again in every frame until midnight. It stays bought, or a clock set back into it
    // would sell it twice.
    if (start == saved.startTime && end == saved.endTime)
        return;
    // Only a window with a different start or end gets here, so this is where the next sale can be
    // bought again.
    saved.startTime = start;
    saved.endTime = end;
    saved.isBought = false;
    Profile::Save();
}

} // namespace rummage
