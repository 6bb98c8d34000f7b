/*
 * Runs a recurring event in which stars from won levels climb a ladder of rewards that a bought
 * promotion lets the player claim. Update asks for a refresh every second, and RefreshOnline
 * compares the saved event with the dates of the current cycle to start it, end it or hold it open
 * as EXTENDED while rewards are owed. Victories add stars, purchases set the promotion flag, and
 * Claim pays tiers. Progress lives in the profile's entry, while the ladders come from the data
 * file, so each tier index must fit both.
 */
#include "features/sales/offers/star/StarSaleManager.h"

#include "analytics/AnalyticsManager.h"
#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/scene/Time.h"
#include "level/Level.h"
#include "level/stats/LevelStats.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "store/StoreManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

constexpr float REFRESH_INTERVAL = 1;
/// The key of a promotion's context, outside its analytics, that names the event it was bought in.
constexpr std::string_view EVENT_KEY = "starSaleEvent";

// Stands in for a tier that the data file lacks. GetEngagementData() returns a reference, so this
// must outlive the call.
const StarSaleEngagementData EMPTY_ENGAGEMENT_DATA;

StarSaleEngagementData ReadEngagement(const Json& node)
{
    StarSaleEngagementData data{
        .discount = node["discount"].asInt(), .storeProductID = node["storeProductID"].asString()};
    for (const Json& target : node["tiersTarget"].items())
        data.tiersTarget.push_back(target.asInt());
    for (const Json& reward : node["tiersRewards"].items())
        data.tiersRewards.push_back(reward.asString());
    for (const Json& event : node["biEvents"].items())
        data.biEvents.push_back(event.asString());
    return data;
}

// Segment 1 and values outside 0 to 5 fall to LOW.
StarSaleEngagementTier FromHabitSegment(int habit)
{
    switch (habit) {
    case 0: return StarSaleEngagementTier::FTD;
    case 2:
    case 3: return StarSaleEngagementTier::MID;
    case 4:
    case 5: return StarSaleEngagementTier::HIGH;
    default: return StarSaleEngagementTier::LOW;
    }
}

} // namespace

// The shortest list decides, so an index below this count is valid in all three: 5 targets with 4
// rewards and 5 events give at most 4 tiers. TIER_COUNT caps it to what the save is made for.
size_t StarSaleEngagementData::tierCount() const
{
    return std::min({tiersTarget.size(), tiersRewards.size(), biEvents.size(), size_t{ProfileStarSale::TIER_COUNT}});
}

StarSaleManager::StarSaleManager() : TimedFeatureManager("starSale") { }

void StarSaleManager::Init()
{
    JSONUtils::TryLoad(PATH, [this] {
        const Json engagement = JSONUtils::LoadResource(PATH)["engagement"];
        for (const EngagementTier tier :
            {EngagementTier::FTD, EngagementTier::LOW, EngagementTier::MID, EngagementTier::HIGH}) {
            const Json& node = engagement[JSONUtils::EncodeEnum(tier).asString()];
            if (!node.isMissing())
                m_engagementDataByTier[tier] = ReadEngagement(node);
        }
    });
    // The ladders are loaded before this, because working out the status needs their targets.
    // Update does nothing until m_initialized is set at the end.
    StartStatus();
    Level::OnVictory.Subscribe(this, &StarSaleManager::OnLevelVictory);
    StoreManager::OnPurchaseComplete.Subscribe(
        this, [this](bool success, const StoreProduct& product, const Json& context) {
            OnPurchaseComplete(success, product, context);
        });
    ListenForChanges();
    m_initialized = true;
}

ProfileStarSale& StarSaleManager::saved() const
{
    return Profile::instance().starSale();
}

void StarSaleManager::Update()
{
    if (!m_initialized)
        return;
    m_refreshTimer -= Time::deltaTime();
    if (m_refreshTimer > 0)
        return;
    m_refreshTimer = REFRESH_INTERVAL;
    RefreshStatus();
}

bool StarSaleManager::isExpired() const
{
    return Clock::utcNow() > saved().endTime;
}

TimeSpan StarSaleManager::timeRemaining() const
{
    return isRunning() ? TimeUtils::ClampTimeSpan(saved().endTime - Clock::utcNow()) : TimeSpan::ZERO;
}

// Whole cycles are counted from the first event: with a cycle of 14 days, day 30 gives 2 cycles
// and a start on day 28. Before the first event, truncation rounds towards zero and so yields a
// start that is still ahead, which keeps the sale closed; rounding down would open an event too
// early.
DateTime StarSaleManager::GetStartTime() const
{
    const double days = (Clock::utcNow() - FirstEventStart()).totalDays();
    const auto cycles = static_cast<int64_t>(std::trunc(days / EVENT_CYCLE_DAYS));
    return FirstEventStart() + TimeSpan::FromDays(static_cast<double>(cycles * EVENT_CYCLE_DAYS));
}

// DateTime::MIN stands for no saved event, which is never stale.
bool StarSaleManager::IsStaleEvent(DateTime start) const
{
    return saved().startTime != DateTime::MIN && saved().startTime != start;
}

void StarSaleManager::RefreshOnline(bool /*force*/)
{
    ProfileStarSale& entry = saved();
    // A running event without a start date cannot be matched to any cycle, so the entry is reset
    // and the checks below begin afresh.
    if (entry.isEventRunning && entry.startTime == DateTime::MIN) {
        entry.Reset();
        Profile::Save();
    }
    const DateTime now = Clock::utcNow();
    const DateTime start = GetStartTime();
    const DateTime end = GetEndTime(start);
    if (start <= now && now <= end) {
        if (!entry.isEventRunning) {
            StartNewChallenge(start, end);
        } else if (IsStaleEvent(start)) {
            // The next cycle has begun but the old event still has rewards to offer. It is kept as
            // EXTENDED, and the new one waits until the reminder has been shown or the old event
            // is dismissed.
            if (!entry.reminderPopupShowed && HasUnclaimedRewards()) {
                m_hasPendingPreviousRewards = true;
                return SetStatus(Status::EXTENDED);
            }
            return DismissPreviousRewards(start, end);
        }
        return SetStatus(Status::ACTIVE);
    }
    if (now > end) {
        // In the pause between events, rewards are held open only for a player who bought the
        // promotion or who reached enough tiers to be worth a last offer.
        const int reached = GetCurrentTier();
        const bool isOwed = entry.isEventRunning && !entry.reminderPopupShowed && HasUnclaimedRewards(reached);
        if (isOwed && (reached >= LAST_CHANCE_POPUP_MIN_LEVEL_REQUIRED || entry.boughtPromotion))
            return SetStatus(Status::EXTENDED);
        // Ending the event clears the progress, so it is put off while a popup is open that may be
        // showing it.
        if (!isPopupCurrentlyActive && entry.isEventRunning)
            EndChallenge();
    }
    SetStatus(Status::NON_ACTIVE);
}

// The dates are written after ResetEvent() so that the reset cannot touch them, and the report
// comes last because it takes its id from the new start time.
void StarSaleManager::StartNewChallenge(DateTime start, DateTime end)
{
    ProfileStarSale& entry = saved();
    entry.isEventRunning = true;
    entry.lastReportedTier = -1;
    entry.ResetEvent();
    entry.startTime = start;
    entry.endTime = end;
    StoreInitialEngagementSegment();
    Profile::Save();
    ReportChallenge("started");
}

void StarSaleManager::EndChallenge()
{
    // Reported before the reset, while the saved start time still names the event that is ending.
    ReportChallenge("ended");
    saved().isEventRunning = false;
    saved().ResetEvent();
    Profile::Save();
}

void StarSaleManager::DismissPreviousRewards(DateTime start, DateTime end)
{
    EndChallenge();
    m_hasPendingPreviousRewards = false;
    StartNewChallenge(start, end);
    // The saved start now equals the cycle's, so this refresh no longer finds a stale event.
    RefreshStatus();
}

void StarSaleManager::DismissPreviousRewards()
{
    const DateTime start = GetStartTime();
    DismissPreviousRewards(start, GetEndTime(start));
}

// The tier is chosen when an event starts and kept in the save. Segment 0 covers both new players
// and those without a habit, so the level separates them: with ftdMaxLevel at 20, level 20 stays 0
// and becomes FTD, while level 21 becomes 1 and so LOW.
void StarSaleManager::StoreInitialEngagementSegment()
{
    int habit = static_cast<int>(Profile::instance().segmentation().habitSegment);
    if (habit == 0)
        habit = Profile::instance().progress().savedLevel > Config::instance().GetValue(Key("ftdMaxLevel"), 0) ? 1 : 0;
    saved().engagementTier = FromHabitSegment(habit);
}

const StarSaleEngagementData& StarSaleManager::GetEngagementData(EngagementTier tier) const
{
    const auto found = m_engagementDataByTier.find(tier);
    return found == m_engagementDataByTier.end() ? EMPTY_ENGAGEMENT_DATA : found->second;
}

// Counts the targets reached from the bottom and stops at the first one missed, so targets must
// ascend: with 10, 25 and 45, 30 stars give 2. As an index, the result is the next tier to reach.
int StarSaleManager::GetCurrentTier() const
{
    const StarSaleEngagementData& data = current();
    int reached = 0;
    while (reached < static_cast<int>(data.tierCount()) && saved().currentStars >= data.tiersTarget[reached])
        ++reached;
    return reached;
}

bool StarSaleManager::CollectedAllStars() const
{
    const StarSaleEngagementData& data = current();
    // An empty ladder has nothing to collect, and so counts no stars.
    return data.tierCount() == 0 || saved().currentStars >= data.tiersTarget[data.tierCount() - 1];
}

// The highest tier that is reached and unclaimed, counted from 1, or 0 for none. With three tiers
// reached and the third claimed it gives 2, even if the first is open as well.
int StarSaleManager::GetCurrentClaimableTier() const
{
    const std::vector<bool>& claimed = saved().rewardsClaimed;
    const size_t count = std::min(current().tierCount(), claimed.size());
    int claimable = 0;
    for (size_t i = 0; i < count; ++i) {
        if (saved().currentStars >= current().tiersTarget[i] && !claimed[i])
            claimable = static_cast<int>(i) + 1;
    }
    return claimable;
}

// Compares with the tier last notified, so a claimable tier that was already pointed out does not
// count as new.
bool StarSaleManager::HasNewClaimableTiers() const
{
    return status() != Status::NON_ACTIVE && saved().isEventRunning
        && saved().lastNotificationTier < GetCurrentClaimableTier();
}

bool StarSaleManager::HasUnclaimedRewards(int tierCount) const
{
    const std::vector<bool>& claimed = saved().rewardsClaimed;
    for (int i = 0; i < tierCount && i < static_cast<int>(claimed.size()); ++i) {
        if (!claimed[i])
            return true;
    }
    return false;
}

// Only the first coin reward counts; other kinds of reward are passed over, and a reward without
// coins gives 0.
int StarSaleManager::GetCoinsAmount(const std::string& rewardId)
{
    if (rewardId.empty() || !RewardManager::IsAlive())
        return 0;
    for (const Reward& reward : RewardManager::instance().GetRewards(rewardId)) {
        if (reward.type == Reward::Type::COIN)
            return reward.amount;
    }
    return 0;
}

int StarSaleManager::CoinsOfTiers(int count, bool unclaimedOnly) const
{
    int coins = 0;
    for (int i = 0; i < count && i < static_cast<int>(current().tierCount()); ++i) {
        if (!unclaimedOnly || !saved().rewardsClaimed[i])
            coins += GetCoinsAmount(current().tiersRewards[i]);
    }
    return coins;
}

int StarSaleManager::GetTotalCoins() const
{
    return CoinsOfTiers(static_cast<int>(current().tierCount()), false);
}

int StarSaleManager::GetCoinsToCollect(bool unclaimedOnly) const
{
    return CoinsOfTiers(GetCurrentTier(), unclaimedOnly);
}

// Reads without marking anything, so a caller that wants to show these rewards must call it before
// claiming them.
std::vector<Reward> StarSaleManager::GetAllUnclaimedReward() const
{
    std::vector<Reward> all;
    for (int i = 0; i < GetCurrentTier(); ++i) {
        if (saved().rewardsClaimed[i])
            continue;
        const std::vector<Reward> rewards = RewardManager::instance().GetRewards(current().tiersRewards[i]);
        all.insert(all.end(), rewards.begin(), rewards.end());
    }
    return all;
}

// Does not check the stars or the promotion; callers do that. A second call for the same tier
// returns early, so a reward is paid once.
void StarSaleManager::Claim(int tier)
{
    if (tier < 0 || tier >= static_cast<int>(current().tierCount()) || saved().rewardsClaimed[tier])
        return;
    const std::vector<Reward> rewards = RewardManager::instance().GetRewards(current().tiersRewards[tier]);
    if (rewards.empty())
        return;
    // The tier is marked before the grant saves, so that both are in one save.
    saved().rewardsClaimed[tier] = true;
    RewardManager::instance().Claim(rewards, current().biEvents[tier]);
    Profile::Save();
}

void StarSaleManager::ClaimAllRewards()
{
    for (int i = 0; i < GetCurrentTier(); ++i)
        Claim(i);
}

// The event's start date travels with the purchase, and OnPurchaseComplete() compares it with the
// saved one. Both sides must encode it in the same way, or a paid promotion would not be
// recognised.
Json StarSaleManager::PromotionContext() const
{
    return Json::Object({{"analytics", Json::Object({{"saleName", std::string(SALE_NAME)}})},
        {std::string(EVENT_KEY), JSONUtils::EncodeDate(saved().startTime)}});
}

void StarSaleManager::OnPurchaseComplete(bool success, const StoreProduct& product, const Json& context)
{
    // A promotion is bought for the event that it was offered in, also when its payment clears in a later run.
    if (!success || product.id != GetCurrentProductId()
        || context[EVENT_KEY] != JSONUtils::EncodeDate(saved().startTime))
        return;
    saved().boughtPromotion = true;
    Profile::Save();
}

void StarSaleManager::OnLevelVictory(Level& level)
{
    // This return also covers an empty ladder, for which CollectedAllStars() is true; without it,
    // the index of the last target below would wrap around.
    if (status() == Status::EXTENDED || CollectedAllStars()) {
        m_shouldAnimateStars = false;
        return;
    }
    m_shouldAnimateStars = true;
    ProfileStarSale& entry = saved();
    const int last = current().tiersTarget[current().tierCount() - 1];
    // Stars stop at the last target: with 60 as the last, 58 stars and 3 more give 60.
    entry.currentStars = std::min(entry.currentStars + level.stats().starsAwarded, last);
    const int tier = GetCurrentTier();
    // Each tier is reported when it is first reached, not on every win. From the starting value
    // -1, a first win short of the lowest target reports "tier0".
    if (tier != entry.lastReportedTier) {
        entry.lastReportedTier = tier;
        ReportChallenge(fmt::format("tier{}", tier));
    }
    Profile::Save();
}

void StarSaleManager::ReportChallenge(const std::string& action) const
{
    AnalyticsManager::ReportEvent("challenge",
        Json::Object({{"challengeName", "starUnlock"}, {"challengeID", saved().startTime.ToString("ddMMyyyy")},
            {"challengeAction", action}}));
}

// With the default of 0 the offer is due from the start; a setting of 2 holds it back until two
// tiers are reached.
bool StarSaleManager::ShouldShowOfferByTiers() const
{
    return GetCurrentTier() >= Config::instance().GetValue(Key("completedTiersToForceShowOffer"), 0);
}

bool StarSaleManager::IsGoingToShowPopup() const
{
    return saved().isEventRunning && !saved().hasPopupBeenForceShown && ShouldShowOfferByTiers();
}

// Below the threshold nothing is recorded, so a player who opens the popup early still gets the
// automatic showing later.
void StarSaleManager::TryMarkShowedPromotionPopup()
{
    if (!ShouldShowOfferByTiers())
        return;
    saved().hasPopupBeenForceShown = true;
    Profile::Save();
}

bool StarSaleManager::IsGoingToShowReminderPopup() const
{
    return isUnlocked() && status() == Status::EXTENDED;
}

// A player who bought the promotion needs no last offer, as the reached tiers can be claimed
// directly.
bool StarSaleManager::ShouldShowLastChancePopup() const
{
    return status() == Status::EXTENDED && !saved().reminderPopupShowed && !saved().boughtPromotion;
}

// Once this is saved, RefreshOnline no longer holds the event as EXTENDED and is free to end or
// replace it.
void StarSaleManager::MarkShowedReminderPopup()
{
    saved().reminderPopupShowed = true;
    Profile::Save();
}

} // namespace rummage
