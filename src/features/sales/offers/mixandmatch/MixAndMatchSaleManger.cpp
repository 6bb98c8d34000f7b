/*
 * Decides when the sale runs, what it offers and which product a pick buys. The window, its sets
 * and the purchase count live in the profile; a refresh stores a new window from the weekly
 * schedules or sets the status from the stored one. The purchase count doubles as the index of the
 * set on offer, so a purchase moves the sale on to the next set. Product name, rewards and payouts
 * are worked out from the same stored set and card indices.
 */
#include "features/sales/offers/mixandmatch/MixAndMatchSaleManger.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "features/sales/offers/mixandmatch/MixAndMatchSaleSetGenrator.h"
#include "features/sales/offers/steps/PurchaseHistory.h"
#include "profile/Profile.h"
#include "store/StoreManager.h"

#include <fmt/core.h>

#include <cmath>

namespace rummage {
namespace {

/// The type's member name as analytics spell it: "coin", "unlimitedlife".
std::string AnalyticsName(Reward::Type type)
{
    return Utils::NormalizedString(Reward::TypeName(type));
}

} // namespace

MixAndMatchSaleManger::MixAndMatchSaleManger() : StoreSaleManager("mixAndMatchSale") { }

void MixAndMatchSaleManger::Init()
{
    StoreManager::OnPurchaseComplete.Subscribe(this, &MixAndMatchSaleManger::OnPurchaseComplete);
    ListenForChanges();
    CheckLastPurchases();
    m_initialized = true;
}

ProfileMixAndMatchSale& MixAndMatchSaleManger::saved() const
{
    return Profile::instance().mixAndMatch();
}

int MixAndMatchSaleManger::minimumItemForPurchase() const
{
    return Config::instance().GetValue(Key("minimumItemForPurchase"), 0);
}

// Without configuration this is 0, so canPurchase is false and RefreshOnline does not make the
// sale ACTIVE.
int MixAndMatchSaleManger::numOfPurchasesPerSale() const
{
    return Config::instance().GetValue(Key("purchasesPerSale"), 0);
}

int MixAndMatchSaleManger::numOfPurchased() const
{
    return saved().numOfPurchased;
}

bool MixAndMatchSaleManger::canPurchase() const
{
    // A window stored before the purchases per window grew has no set for the extra ones.
    const int bought = numOfPurchased();
    // With 3 purchases per window and 3 sets, a count of 2 still offers sets[2], and a count of 3
    // offers nothing.
    return bought < numOfPurchasesPerSale() && bought >= 0 && bought < static_cast<int>(saved().sets.size());
}

bool MixAndMatchSaleManger::IsInWindow(DateTime t) const
{
    return saved().startTime <= t && t <= saved().endTime;
}

TimeSpan MixAndMatchSaleManger::timeRemaining() const
{
    if (status() != Status::ACTIVE || saved().endTime == DateTime::MIN)
        return TimeSpan::ZERO;
    return TimeUtils::ClampTimeSpan(saved().endTime - Clock::utcNow());
}

bool MixAndMatchSaleManger::shouldShowButtonLocked() const
{
    if (!isEnabled() || (status() != Status::ACTIVE && status() != Status::OFFLINE))
        return false;
    // Judged by the schedules, not by the stored window. With no active schedule both dates are
    // DateTime::MIN, so the answer is false.
    const EventTiming next = GetNextEventTiming();
    const DateTime now = Clock::utcNow();
    return next.startTime <= now && now <= next.endTime;
}

std::string MixAndMatchSaleManger::startDateID() const
{
    return saved().startTime.ToString("ddMMyyyy");
}

std::vector<MixAndMatchSaleManger::EventScheduleConfig> MixAndMatchSaleManger::eventScheduleConfigs() const
{
    std::vector<EventScheduleConfig> configs;
    for (const std::string_view event : {"event1", "event2"}) {
        const std::string prefix = Key(event);
        configs.push_back({.active = Config::instance().GetValue(prefix + ".active", false),
            .dayOfWeek = Config::instance().GetValue(prefix + ".dayOfWeek", 0),
            .durationHours = Config::instance().GetValue(prefix + ".durationHours", 0)});
    }
    return configs;
}

// Points into the profile's sets, so the pointer must not be kept across GenerateNewSale, which
// replaces them.
const std::vector<MixAndMatchSaleManger::SetItem>* MixAndMatchSaleManger::currentSet() const
{
    return canPurchase() ? &saved().sets[static_cast<size_t>(numOfPurchased())] : nullptr;
}

DateTime MixAndMatchSaleManger::GetNextStartTime(DateTime now, int64_t day, TimeSpan duration)
{
    const int today = static_cast<int>(now.dayOfWeek());
    // Wrap counts days forward: on a Friday (5), a Monday window (1) gives -4, which wraps to 3
    // days ahead.
    const DateTime start = now.date().AddDays(Wrap(day - today, 7)).AddHours(START_HOUR);
    // A 6-hour window on today's weekday ends at 17:00. At 15:00 it still runs, so today's start
    // is returned; at 18:00 it is over and the start moves on 7 days.
    if (start > now || start + duration > now)
        return start;
    return start.AddDays(7);
}

MixAndMatchSaleManger::EventTiming MixAndMatchSaleManger::GetNextEventTiming() const
{
    const DateTime now = Clock::utcNow();
    EventTiming best{DateTime::MIN, DateTime::MIN};
    for (const EventScheduleConfig& config : eventScheduleConfigs()) {
        if (!config.active)
            continue;
        const TimeSpan duration = TimeSpan::FromHours(config.durationHours);
        // Configuration counts Sunday as 1, while GetNextStartTime counts it as 0.
        const DateTime start = GetNextStartTime(now, int64_t{config.dayOfWeek} - 1, duration);
        // A running window has the earlier start, so it wins over one still to come; on equal
        // starts the first schedule stays.
        if (best.startTime == DateTime::MIN || start < best.startTime)
            best = {start, start + duration};
    }
    return best;
}

void MixAndMatchSaleManger::GenerateNewSale()
{
    ProfileMixAndMatchSale& sale = saved();
    // Reset even when no window runs, so the count of an ended window is not carried on; the save
    // waits until a new window is stored.
    sale.numOfPurchased = 0;
    const EventTiming next = GetNextEventTiming();
    const DateTime now = Clock::utcNow();
    if (now < next.startTime || now > next.endTime)
        return;
    sale.startTime = next.startTime;
    sale.endTime = next.endTime;
    // startDateID reads the stored start, so startTime has to be set first, or the sets would be
    // dealt from the old window's id.
    sale.sets = MixAndMatchSaleSetGenrator::GenerateSets(startDateID());
    sale.alreadyShowedOnce = false;
    sale.alreadySentSaleSet = false;
    Profile::Save();
}

void MixAndMatchSaleManger::RefreshOnline(bool /*force*/)
{
    // DateTime::MIN marks that no window is stored yet. The status is left as it is, and a later
    // refresh makes the new window ACTIVE.
    if (saved().endTime == DateTime::MIN) {
        GenerateNewSale();
        return;
    }
    const DateTime now = Clock::utcNow();
    if (canPurchase() && IsInWindow(now)) {
        SetStatus(Status::ACTIVE);
        return;
    }
    // Before endTime a used-up window is kept, so it stays OVER and the player gets no fresh sets.
    // From then on a new window may be stored here, but the status still reads OVER until the next
    // refresh finds it running.
    if (now >= saved().endTime)
        GenerateNewSale();
    SetStatus(Status::OVER);
}

void MixAndMatchSaleManger::CheckLastPurchases()
{
    if (!Clock::isReady() || !IsInWindow(Clock::utcNow()))
        return;
    // Recounted from the history, not added to, so running this twice for one purchase changes
    // nothing the second time.
    int count = 0;
    VisitPurchasesInWindow(saved().startTime, saved().endTime, PACK_PREFIX, [&count](const std::string&) { ++count; });
    if (count != saved().numOfPurchased) {
        saved().numOfPurchased = count;
        Profile::Save();
    }
}

void MixAndMatchSaleManger::OnPurchaseComplete(bool /*success*/, const StoreProduct&, const Json&)
{
    CheckLastPurchases();
}

std::string MixAndMatchSaleManger::GetProductIdForCards(int set, const std::vector<int>& selectedIdx) const
{
    const auto& sets = saved().sets;
    if (set < 0 || set >= static_cast<int>(sets.size()))
        return {};
    float value = 0;
    for (const int index : selectedIdx) {
        // One missing card voids the whole pick, because a price for the rest would not match it.
        if (index < 0 || index >= static_cast<int>(sets[static_cast<size_t>(set)].size()))
            return {};
        value += sets[static_cast<size_t>(set)][static_cast<size_t>(index)].totalItemValue;
    }
    value *= 1 - Config::instance().GetValue(Key("discount"), 0.f);
    // Cards worth 7 in all with a discount of 0.25 give 5.25, rounded to 5; taking off 0.01 and
    // flooring gives 4, hence "mixAndMatchSale4".
    const double rounded = std::nearbyint(static_cast<double>(value));
    const auto number = static_cast<int>(std::floor(static_cast<float>(rounded) - 0.01f));
    return fmt::format("{}{}", PACK_PREFIX, number);
}

std::string MixAndMatchSaleManger::GetPriceStringForCards(int set, const std::vector<int>& selectedIdx) const
{
    const std::string product = GetProductIdForCards(set, selectedIdx);
    if (product.empty() || !StoreManager::FindProduct(product))
        return {};
    return StoreManager::GetFormattedPriceString(product);
}

std::vector<Reward> MixAndMatchSaleManger::GetRewardsForSelected(int set, const std::vector<int>& selectedIdx) const
{
    std::vector<Reward> rewards;
    const auto& sets = saved().sets;
    if (set < 0 || set >= static_cast<int>(sets.size()))
        return rewards;
    for (const int index : selectedIdx) {
        // Unlike in GetProductIdForCards, a missing card is skipped and the rest are returned.
        if (index >= 0 && index < static_cast<int>(sets[static_cast<size_t>(set)].size())) {
            const SetItem& item = sets[static_cast<size_t>(set)][static_cast<size_t>(index)];
            rewards.emplace_back(item.type, item.amount);
        }
    }
    return rewards;
}

std::vector<StorePayout> MixAndMatchSaleManger::PayoutsForSelected(int set, const std::vector<int>& selectedIdx) const
{
    std::vector<StorePayout> payouts;
    for (const Reward& reward : GetRewardsForSelected(set, selectedIdx))
        payouts.push_back(RewardPayoutConverter::Convert(reward));
    return payouts;
}

Json MixAndMatchSaleManger::getSaleItemsJson(int set, const std::vector<int>* selectedItemsIndicies) const
{
    Json items = Json::Object();
    const auto& sets = saved().sets;
    if (set < 0 || set >= static_cast<int>(sets.size()))
        return items;
    const std::vector<SetItem>& cards = sets[static_cast<size_t>(set)];
    // Null means the whole set; an empty list gives an empty object.
    if (!selectedItemsIndicies) {
        for (const SetItem& card : cards)
            items.Set(AnalyticsName(card.type), card.amount);
        return items;
    }
    for (const int index : *selectedItemsIndicies) {
        if (index >= 0 && index < static_cast<int>(cards.size()))
            items.Set(AnalyticsName(cards[static_cast<size_t>(index)].type), cards[static_cast<size_t>(index)].amount);
    }
    return items;
}

Json MixAndMatchSaleManger::getAllSaleSetsJson() const
{
    Json sets = Json::Object();
    for (size_t index = 0; index < saved().sets.size(); ++index)
        sets.Set(std::to_string(index), getSaleItemsJson(static_cast<int>(index), nullptr));
    return sets;
}

bool MixAndMatchSaleManger::IsGoingToShowPopup() const
{
    return status() == Status::ACTIVE && IsAnotherDay(saved().lastForcePopupShowingTime, Clock::utcNow());
}

bool MixAndMatchSaleManger::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    saved().alreadyShowedOnce = true;
    saved().lastForcePopupShowingTime = Clock::utcNow();
    Profile::Save();
    return true;
}

} // namespace rummage
