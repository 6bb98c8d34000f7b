/*
 * Keeps one sale period in the profile, its start, end, habit segment and three purchase flags,
 * and works out the rest from it. RefreshOnline checks that period against the clock, sets the
 * status and has CalculatesNewEvent replace a period that has ended. A purchase carries its offer
 * and period in the context built by PurchaseContextOf; when the store reports it complete,
 * OnPurchaseComplete compares that period with the saved one to decide whether to mark the offer
 * as bought before the gift is posted. Times are compared in UTC.
 */
#include "features/teams/sale/TeamsSaleManager.h"

#include "app/TimeUtils.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "features/teams/TeamsManager.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/social/ProfileTeams.h"
#include "store/StoreManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace rummage {
namespace {

// Points into the saved profile, so a write through the result changes the profile itself and
// still needs Profile::Save(). The result is null for a number that is no offer, which callers
// must test.
bool* PurchasedFlag(ProfileTeamsSale& saved, int offerType)
{
    switch (offerType) {
    case int(TeamsSaleManager::OffersType::BRONZE): return &saved.purchasedBronzeOffer;
    case int(TeamsSaleManager::OffersType::SILVER): return &saved.purchasedSilverOffer;
    case int(TeamsSaleManager::OffersType::GOLD): return &saved.purchasedGoldOffer;
    default: return nullptr;
    }
}

} // namespace

TeamsSaleManager::TeamsSaleManager() : TimedFeatureManager("teamsSale")
{
    // Subscribed at construction and not in Init, so a purchase that completes between the two is
    // still heard.
    StoreManager::OnPurchaseComplete.Subscribe(this, &TeamsSaleManager::OnPurchaseComplete);
}

void TeamsSaleManager::Init()
{
    StartStatus();
    Level::OnVictory.Subscribe(this, [this](Level&) { m_userDidWinOnce = true; });
    m_initialized = true;
}

ProfileTeamsSale& TeamsSaleManager::saved() const
{
    return Profile::instance().teamsSale();
}

bool TeamsSaleManager::isOnline() const
{
    return Clock::isReady() && StoreManager::hasProducts();
}

TeamsSaleManager::EventScheduleConfig TeamsSaleManager::eventScheduleConfig() const
{
    const Config& config = Config::instance();
    // A missing weekday reads as 0 and is clamped to 1, Sunday. A missing duration gives a period
    // whose end equals its start.
    return {.dayOfWeek = std::clamp(config.GetValue(Key("dayOfWeek"), 0), 1, 7),
        .durationHours = config.GetValue(Key("durationHours"), 0)};
}

TimeSpan TeamsSaleManager::timeRemaining() const
{
    return status() == Status::ACTIVE ? TimeUtils::ClampTimeSpan(saved().endTime - Clock::utcNow()) : TimeSpan::ZERO;
}

std::string TeamsSaleManager::startDateID() const
{
    return fmt::format("{:02}{}", saved().startTime.isoWeek(), saved().startTime.year());
}

TimeSpan TeamsSaleManager::GetTimeRemainingToClaimRewardByTimeCreated(DateTime createdTime)
{
    return TimeUtils::ClampTimeSpan(createdTime.AddHours(REWARD_DURATION_HOURS) - Clock::utcNow());
}

bool TeamsSaleManager::IsClaimedGift(int reqId)
{
    const std::vector<int>& claimed = Profile::instance().teamsSale().claimedGifts;
    return std::ranges::find(claimed, reqId) != claimed.end();
}

void TeamsSaleManager::RecordClaimedGift(int reqId)
{
    std::vector<int>& claimed = Profile::instance().teamsSale().claimedGifts;
    claimed.push_back(reqId);
    // The oldest entries go first: with 200 stored, a new one makes 201 and the first is erased.
    if (claimed.size() > MAX_CLAIMED_GIFTS)
        claimed.erase(claimed.begin(), claimed.end() - MAX_CLAIMED_GIFTS);
}

const std::array<const char*, 3>& TeamsSaleManager::GetSalesGroupForHabit(HabitSegment segment)
{
    switch (segment) {
    case HabitSegment::HABIT_3:
    case HabitSegment::HABIT_4: return SALES_GROUP_2;
    case HabitSegment::HABIT_5: return SALES_GROUP_3;
    default: return SALES_GROUP_1;
    }
}

int TeamsSaleManager::getUnlimitedLivesAmountForOffer(int offerType)
{
    // The clamp keeps the index inside the array: 1 gives 30 minutes, and 5 is treated as 2 and
    // gives 60.
    return TEAM_MEMBERS_UNLIMITED_LIVES_AMOUNT_OFFERS[size_t(std::clamp(offerType, 0, 2))];
}

bool TeamsSaleManager::isOfferAvailable(int offerType) const
{
    const bool* purchased = PurchasedFlag(saved(), offerType);
    return purchased && !*purchased;
}

bool TeamsSaleManager::isAnyOfferAvailable() const
{
    return isOfferAvailable(0) || isOfferAvailable(1) || isOfferAvailable(2);
}

void TeamsSaleManager::RefreshOnline(bool /*force*/)
{
    // MIN marks a profile that has no period yet. This pass only computes one and leaves the
    // status alone; a later refresh sets it.
    if (saved().endTime == DateTime::MIN)
        return CalculatesNewEvent();
    if (isAvailable())
        return SetStatus(Status::ACTIVE);
    // An offer sold out or a missing team also leads here before the end, and then the period is
    // kept and only the status changes. After a new period is computed the status is OVER for this
    // pass, even if that period is already running; the next refresh finds it available.
    if (Clock::utcNow() >= saved().endTime)
        CalculatesNewEvent();
    SetStatus(Status::OVER);
}

bool TeamsSaleManager::isAvailable() const
{
    const DateTime now = Clock::utcNow();
    // Both ends are inclusive, so at the exact end time the sale still counts as available and
    // RefreshOnline does not yet replace the period.
    return TeamsManager::teamId() != 0 && isAnyOfferAvailable() && now <= saved().endTime && now >= saved().startTime;
}

void TeamsSaleManager::CalculatesNewEvent()
{
    const EventScheduleConfig schedule = eventScheduleConfig();
    const DateTime now = Clock::utcNow();
    const DateTime base = now.date().AddHours(START_HOUR);
    // The configuration counts weekdays from 1 and DayOfWeek from 0, so 6 becomes 5, Friday.
    const auto day = static_cast<DayOfWeek>(schedule.dayOfWeek - 1);
    DateTime start = TimeUtils::GetNextWeekDay(base, day);
    // On another weekday the period of the week before may still be running. With Friday and 48
    // hours, on Saturday at 10:00 the next start is six days ahead; seven days back is yesterday
    // at 11:00, whose end on Sunday at 11:00 is still to come, so that start is used. On Monday it
    // has passed, and the coming Friday stays.
    if (base.dayOfWeek() != day && now < start.AddDays(-7).AddHours(schedule.durationHours))
        start = start.AddDays(-7);
    const DateTime end = start.AddHours(schedule.durationHours);
    ProfileTeamsSale& saved = this->saved();
    // A period that ended on its own day is found again until midnight; it keeps its purchases, or a clock set back
    // into it would sell its offers twice.
    if (start == saved.startTime && end == saved.endTime)
        return;
    saved.purchasedBronzeOffer = saved.purchasedSilverOffer = saved.purchasedGoldOffer = false;
    // The segment is fixed for the whole period, so the products on the cards do not change if the
    // player's habits do.
    saved.currentHabitSegment = Profile::instance().segmentation().habitSegment;
    saved.startTime = start;
    saved.endTime = end;
    Profile::Save();
}

void TeamsSaleManager::MarkClaimed(int offerType)
{
    if (bool* purchased = PurchasedFlag(saved(), offerType))
        *purchased = true;
    Profile::Save();
    PostGift(offerType, saved().startTime);
}

void TeamsSaleManager::PostGift(int offerType, DateTime periodStart)
{
    TeamsManager::instance().TeamChatPostSale(offerType, getUnlimitedLivesAmountForOffer(offerType), periodStart);
}

PurchaseContext TeamsSaleManager::PurchaseContextOf(int offerType, bool fromMapIcon) const
{
    const Json analytics = Json::Object({{"saleId", startDateID()}, {"saleTimeLeft", timeRemaining().totalMinutes()},
        {"saleName", "teamsSale"},
        {"transactionSource", fromMapIcon ? std::string("mapIcon") : ScreenManager::instance().currentScreenName()}});
    // The period's start serves as its identity: OnPurchaseComplete compares these seconds with
    // the saved start.
    return Json::Object(
        {{"analytics", analytics}, {CONTEXT_OFFER, offerType}, {CONTEXT_PERIOD, saved().startTime.unixSeconds()}});
}

void TeamsSaleManager::OnPurchaseComplete(bool success, const StoreProduct&, const PurchaseContext& context)
{
    // The event also brings purchases made elsewhere in the store; those without the offer key are
    // not this sale's.
    if (!success || !context.Has(CONTEXT_OFFER))
        return;
    const int offerType = context[CONTEXT_OFFER].asInt(-1);
    // A purchase of an earlier period still gives the mates their gift, but marks nothing bought in this one.
    const int64_t period = context[CONTEXT_PERIOD].asLong();
    if (period == saved().startTime.unixSeconds())
        return MarkClaimed(offerType);
    PostGift(offerType, DateTime::FromUnixSeconds(double(period)));
}

bool TeamsSaleManager::IsGoingToShowPopup(bool fromNotification) const
{
    const DateTime today = Clock::utcNow().date();
    // A notification skips both the need for a win and the once-a-day limit, but not the unlock
    // and ACTIVE checks.
    return isUnlocked() && status() == Status::ACTIVE && (fromNotification || m_userDidWinOnce)
        && (fromNotification || saved().lastForcePopupShowingTime.date() != today);
}

bool TeamsSaleManager::HandleForceEventPopup(bool fromNotification)
{
    if (!IsGoingToShowPopup(fromNotification))
        return false;
    // Recorded for notifications too, so a popup opened from one uses up the automatic showing of
    // that UTC day.
    saved().lastForcePopupShowingTime = Clock::utcNow().date();
    Profile::Save();
    return true;
}

} // namespace rummage
