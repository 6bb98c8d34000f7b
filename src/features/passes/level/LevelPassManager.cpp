/*
 * Runs the level pass over one saved profile entry, from scheduling through play, last chance and
 * rewards to cleanup. RefreshOnline chooses the status from the clock and that entry; wins, claims
 * and purchases change the entry. The saved levelsCompleted drives the tiers, the bars and the
 * sides that may be claimed. Rewards are rolled into the entry when a pass starts, or again when a
 * sync finds them absent. Reports read the same entry, so they must be sent before
 * CleanupExpiredPassData wipes it.
 */
#include "features/passes/level/LevelPassManager.h"

#include "features/passes/common/TierClaim.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "features/events/challenges/ChallengeReport.h"
#include "features/events/challenges/MergedRewards.h"
#include "features/events/common/WeeklySchedule.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/passes/ProfilePasses.h"
#include "store/StoreManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

constexpr std::string_view SALE_ID = "levelPass";
constexpr std::string_view LAST_CHANCE_SALE_ID = "LevelPassLastChance";

int SavedLevel()
{
    return Profile::instance().progress().savedLevel;
}

// A null manager counts as not ready, so callers can test this before they use instance().
bool IsRewardManagerReady()
{
    const RewardManager* rewards = RewardManager::existing();
    return rewards && rewards->initialized();
}

TimeSpan Clamped(TimeSpan span)
{
    return std::max(span, TimeSpan::ZERO);
}

// DateTime::MIN marks a date that is not set; CleanupExpiredPassData writes it to make the next
// refresh schedule a pass.
bool IsUnset(DateTime date)
{
    return date == DateTime::MIN;
}

} // namespace

LevelPassManager::LevelPassManager() : TimedFeatureManager("levelPass") { }

ProfileLevelPass& LevelPassManager::entry()
{
    return Profile::instance().levelPass();
}

void LevelPassManager::Init()
{
    // Claims are indexed by tier, so the list needs one slot per tier before a refresh looks for
    // pending rewards. Slots already saved keep their marks.
    entry().tierRewardClaimStatus.resize(TIERS_AMOUNT);
    StartStatus();
    ListenForChanges();
    Level::OnVictory.Subscribe(this, &LevelPassManager::OnLevelVictory);
    StoreManager::OnPurchaseComplete.Subscribe(this, &LevelPassManager::OnPurchaseComplete);
    m_initialized = true;
    if (Clock::isReady())
        RefreshStatus();
}

// The status machine

void LevelPassManager::Lock()
{
    // A locked player needs a window too, because the home button shows for them only between its
    // dates.
    if (IsUnset(entry().startTime) || IsUnset(entry().endTime))
        ScheduleNewPass();
    // Comes after scheduling, which sets NON_ACTIVE on its way.
    SetStatus(Status::LOCKED);
}

// The order of the tests is the rule: an open window wins, then the last chance, then rewards
// still to be shown, and only then is the pass ended. Each earlier case returns, so a pass is not
// wiped while one of them holds. The saved isEventRunning means that a pass has been started and
// not yet cleaned up.
void LevelPassManager::RefreshOnline(bool /*force*/)
{
    ProfileLevelPass& saved = entry();
    if (IsUnset(saved.startTime) || IsUnset(saved.endTime))
        ScheduleNewPass();
    const DateTime now = Clock::utcNow();
    if (saved.startTime <= now && now < saved.endTime) {
        // Rewards rolled before the tables have loaded would stay empty for the whole pass.
        if (!saved.isEventRunning && !IsRewardManagerReady())
            return SetStatus(Status::NON_ACTIVE);
        // Runs once per window: StartNewPass sets and saves the flag, so later refreshes keep the
        // count and the rolled rewards.
        if (!saved.isEventRunning)
            StartNewPass();
        return SetStatus(Status::ACTIVE);
    }
    // Needs a started pass, no premium and at least 5 wins, since with fewer no tier is complete
    // and there would be nothing to sell.
    if (saved.isEventRunning && !HasPremiumPass() && saved.levelsCompleted >= LEVELS_PER_TIER
        && now < saved.lastChanceEndTime) {
        if (!saved.showedLastChanceStartedPopup)
            m_shouldShowLastChanceStartedPopup = true;
        return SetStatus(Status::LAST_CHANCE);
    }
    const bool isLastChanceOver = saved.isEventRunning && saved.levelsCompleted >= LEVELS_PER_TIER
        && !IsUnset(saved.lastChanceEndTime) && now >= saved.lastChanceEndTime;
    // An owner comes here as soon as the window closes, anyone else only after the last chance.
    // The status holds until ClaimEndOfPassRewards sets the overlay flag, which keeps EndPass from
    // wiping unclaimed rewards.
    if (hasRewardsPending() && !saved.showedRewardedOverlay && (HasPremiumPass() || isLastChanceOver))
        return SetStatus(Status::SHOW_REWARD);
    if (now >= saved.endTime) {
        // A window that passed without a started pass is replaced without being counted or
        // reported. EndPass clears the dates, so the scheduling has to follow it.
        if (saved.isEventRunning)
            EndPass();
        ScheduleNewPass();
    }
    SetStatus(Status::NON_ACTIVE);
}

void LevelPassManager::OnProfileRestored(bool success)
{
    if (!success)
        return;
    // The start level moves first, so that the sync below finds the restored count of wins again
    // instead of counting the difference in saved levels as wins.
    RecalculateStartLevel();
    RefreshStatus();
    if (status() == Status::ACTIVE)
        SyncProgressAfterIncreasingLevels();
}

DateTime LevelPassManager::GetStartTime() const
{
    const DateTime now = Clock::utcNow();
    const WeeklySchedule week{
        .day = DayOfWeek::FRIDAY, .startHour = START_HOUR, .duration = TimeSpan::FromDays(NUM_OF_DAYS)};
    // On a Saturday this is the Friday before, so the player joins a window already open. On a
    // Friday at 10:00 it is 11:00 the same day.
    DateTime start = week.CurrentOrNext(now).startTime;
    // A Friday after the start waits for the next week's window.
    if (now.dayOfWeek() == DayOfWeek::FRIDAY && start < now)
        start = start + TimeSpan::FromDays(7);
    return start;
}

void LevelPassManager::ScheduleNewPass()
{
    // Without the clock no window can be computed, so the saved dates stay as they are.
    if (!Clock::isReady())
        return;
    SetStatus(Status::NON_ACTIVE);
    ProfileLevelPass& saved = entry();
    // Fixed here for the whole pass: the premium rewards and the product both follow this saved
    // group, so a later change of segment does not split them.
    saved.currentPassHabitGroup = static_cast<int>(Profile::instance().segmentation().habitSegment);
    saved.startTime = GetStartTime();
    saved.endTime = GetEndTime(saved.startTime);
    Profile::Save();
}

void LevelPassManager::StartNewPass()
{
    ProfileLevelPass& saved = entry();
    // The first level whose win counts. With saved level 20 the pass starts from 21, and
    // CalculateProgress gives 0 until the saved level moves.
    saved.currentLevelPassStartedFromLevel = SavedLevel() + 1;
    saved.levelsCompleted = 0;
    SetPassRewards();
    saved.isEventRunning = true;
    // Stored with the pass, so a change of the configured hours affects only passes started later.
    saved.lastChanceEndTime = saved.endTime.AddHours(LastChanceHours());
    Profile::Save();
    SendChallenge("started");
}

// Both sides are emptied before the readiness test. If the tables are not ready they stay empty,
// which IsPassDataValid detects, so that a later sync rolls them again.
void LevelPassManager::SetPassRewards()
{
    ProfileLevelPass& saved = entry();
    saved.freeRewards = {};
    saved.premiumRewards = {};
    if (!IsRewardManagerReady())
        return;
    const RewardManager& rewards = RewardManager::instance();
    for (int tier = 0; tier < TIERS_AMOUNT; ++tier) {
        // Table names count tiers from 1 while the code counts from 0: tier 0 reads
        // "levelPassPrizeFreeTier1". Odd tiers keep an empty free list.
        if (HasFreeSide(tier))
            saved.freeRewards[tier] = rewards.GetRewards(fmt::format("levelPassPrizeFreeTier{}", tier + 1));
        // For habit group 2, tier 0 reads "levelPassPrizePremiumGroup2Tier1".
        saved.premiumRewards[tier]
            = rewards.GetRewards(fmt::format("levelPassPrizePremiumGroup{}Tier{}", GetHabitGroup(), tier + 1));
    }
}

void LevelPassManager::EndPass()
{
    CountOne(entry().levelPassesAlreadyFinished);
    Profile::Save();
    // Sent before the cleanup, which resets the start time and the win count that the report
    // carries.
    SendChallenge("ended");
    CleanupExpiredPassData();
}

// Leaves the status alone, so the caller has to refresh or schedule afterwards. The tutorial flag
// and the number of finished passes outlast a pass and are not touched here.
void LevelPassManager::CleanupExpiredPassData()
{
    m_canShowRewardOverlay = false;
    m_shouldShowLastChanceStartedPopup = false;
    ProfileLevelPass& saved = entry();
    saved.startTime = saved.endTime = saved.lastChanceEndTime = DateTime::MIN;
    saved.isEventRunning = false;
    // Not above 0, so IsLevelPassAlreadyInProgress reads it as no pass under way.
    saved.currentLevelPassStartedFromLevel = -1;
    saved.lastLevelProgressShown = saved.levelsCompleted = 0;
    saved.hasPremiumPass = false;
    saved.tierRewardClaimStatus.assign(TIERS_AMOUNT, {});
    saved.currentPassHabitGroup = static_cast<int>(Profile::instance().segmentation().habitSegment);
    saved.freeRewards = {};
    saved.premiumRewards = {};
    saved.isScreenShownAfterFirstTierFinished = saved.showedLastChanceStartedPopup = saved.showedRewardedOverlay
        = false;
    Profile::Save();
}

void LevelPassManager::ResetLevelPass()
{
    // These two fields are the ones the cleanup spares; they are set first so that its save stores
    // them as well.
    entry().showedTutorial = false;
    entry().levelPassesAlreadyFinished = -1;
    CleanupExpiredPassData();
}

// Progress

void LevelPassManager::OnLevelVictory(Level& level)
{
    // Only wins in STANDARD mode during the window count; a win in the last chance does not add a
    // level.
    if (!isUnlocked() || status() != Status::ACTIVE || level.mode() != Level::Mode::STANDARD)
        return;
    // Capped at 45, so wins after the ninth tier leave the count unchanged.
    Grant([] { entry().levelsCompleted = std::min(entry().levelsCompleted + 1, TotalLevelsInPass()); });
}

bool LevelPassManager::IsLevelPassAlreadyInProgress() const
{
    return entry().currentLevelPassStartedFromLevel > 0;
}

int LevelPassManager::CurrentTierIndex() const
{
    return isUnlocked() ? GetCompletedTierCount() : -1;
}

// Also the index of the tier under way: 12 wins give 2, with tiers 0 and 1 complete. A finished
// pass gives 9, one past the last tier, so this must be checked before it is used as an index.
int LevelPassManager::GetCompletedTierCount() const
{
    return std::clamp(entry().levelsCompleted / LEVELS_PER_TIER, 0, TIERS_AMOUNT);
}

// Drops back to 0 on the win that completes a tier, because the next tier is then under way.
int LevelPassManager::LevelsOpenedInCurrentTier() const
{
    return !isUnlocked() || IsPassCompleted() ? 0 : entry().levelsCompleted % LEVELS_PER_TIER;
}

bool LevelPassManager::IsPassCompleted() const
{
    return entry().levelsCompleted >= TotalLevelsInPass();
}

float LevelPassManager::ProgressInCurrentTier() const
{
    return float(LevelsOpenedInCurrentTier()) / LEVELS_PER_TIER;
}

int LevelPassManager::GetLevelsRemainingInPass() const
{
    return std::clamp(TotalLevelsInPass() - entry().levelsCompleted, 0, TotalLevelsInPass());
}

bool LevelPassManager::HasPremiumPass() const
{
    return entry().hasPremiumPass;
}

// Splits the wins not yet shown into one step per tier. With 3 shown and 12 done the steps are
// tier 0 from 0.6 to 1, tier 1 from 0 to 1 and tier 2 from 0 to 0.4.
std::vector<LevelPassManager::ProgressFillStep> LevelPassManager::GetProgressFillSteps() const
{
    std::vector<ProgressFillStep> steps;
    const int shown = std::clamp(entry().lastLevelProgressShown, 0, TotalLevelsInPass());
    const int done = std::clamp(entry().levelsCompleted, 0, TotalLevelsInPass());
    if (shown >= done)
        return steps;
    // 45 wins give 9, which is no tier; the test against TIERS_AMOUNT below then leaves out the
    // last segment.
    const int lastTier = done / LEVELS_PER_TIER;
    for (int tier = shown / LEVELS_PER_TIER; tier <= lastTier; ++tier) {
        const float start = tier == shown / LEVELS_PER_TIER ? float(shown % LEVELS_PER_TIER) / LEVELS_PER_TIER : 0.f;
        if (tier < lastTier) {
            if (start < 1)
                steps.push_back({tier, start, 1});
        } else if (tier < TIERS_AMOUNT) {
            const float end = float(done % LEVELS_PER_TIER) / LEVELS_PER_TIER;
            // Landing on a boundary, such as 10 wins, adds an empty step for tier 2, so the caller
            // still learns that a new tier is under way.
            if (end == 0)
                steps.push_back({tier, 0, 0});
            else if (start < end)
                steps.push_back({tier, start, end});
        }
    }
    return steps;
}

void LevelPassManager::UpdateLastLevelProgressShown()
{
    // Once this is stored GetProgressFillSteps is empty until the count grows again, so it belongs
    // after the steps have been played.
    entry().lastLevelProgressShown = std::clamp(entry().levelsCompleted, 0, TotalLevelsInPass());
    Profile::Save();
}

// Time

TimeSpan LevelPassManager::timeRemaining() const
{
    if (!Clock::isReady())
        return TimeSpan::ZERO;
    // The status picks which end date counts. The clamp covers the time between an end passing and
    // the refresh that changes the status.
    if (status() == Status::LAST_CHANCE)
        return Clamped(entry().lastChanceEndTime - Clock::utcNow());
    if (status() == Status::ACTIVE)
        return Clamped(entry().endTime - Clock::utcNow());
    return TimeSpan::ZERO;
}

bool LevelPassManager::ShouldShowButtonByTimer() const
{
    const DateTime now = Clock::utcNow();
    return isEnabled() && entry().startTime <= now && now <= entry().endTime;
}

// Judged by the saved dates rather than the status, and without asking whether a tier was
// completed.
bool LevelPassManager::IsLastChanceActive() const
{
    const ProfileLevelPass& saved = entry();
    if (!isUnlocked() || !Clock::isReady() || HasPremiumPass() || IsUnset(saved.lastChanceEndTime))
        return false;
    const DateTime now = Clock::utcNow();
    // The first premium tier stands for the whole roll, as in IsPassDataValid: when it is empty
    // there is nothing to offer.
    return saved.endTime <= now && now < saved.lastChanceEndTime && !saved.premiumRewards.front().empty();
}

int LevelPassManager::LastChanceHours() const
{
    // One hour applies when the config has no value.
    return Config::instance().GetValue(Key("lastChanceHours"), 1);
}

// Rewards

const std::vector<Reward>& LevelPassManager::FreeRewards(int tier) const
{
    return At(entry().freeRewards, tier);
}

const std::vector<Reward>& LevelPassManager::PremiumRewards(int tier) const
{
    return At(entry().premiumRewards, tier);
}

bool LevelPassManager::IsFreeClaimed(int tier) const
{
    return At(entry().tierRewardClaimStatus, tier).free;
}

bool LevelPassManager::IsPremiumClaimed(int tier) const
{
    return At(entry().tierRewardClaimStatus, tier).premium;
}

// Looks at the claim marks, not at the lists, so a completed side with no rewards in it counts as
// pending until it is marked. Premium sides count for owners only.
bool LevelPassManager::hasRewardsPending() const
{
    if (!isUnlocked() || !Clock::isReady())
        return false;
    for (int tier = 0; tier < GetCompletedTierCount(); ++tier) {
        if ((HasFreeSide(tier) && !IsFreeClaimed(tier)) || (HasPremiumPass() && !IsPremiumClaimed(tier)))
            return true;
    }
    return false;
}

// Changes nothing in the entry. Empty NONE rewards are dropped before the rest is merged by type,
// so the result no longer tells which tier gave what.
std::vector<Reward> LevelPassManager::GetUnclaimedRewards() const
{
    if (!isUnlocked())
        return {};
    std::vector<Reward> rewards;
    for (int tier = 0; tier < GetCompletedTierCount(); ++tier) {
        if (HasFreeSide(tier) && !IsFreeClaimed(tier))
            std::ranges::copy(FreeRewards(tier), std::back_inserter(rewards));
        if (HasPremiumPass() && !IsPremiumClaimed(tier))
            std::ranges::copy(PremiumRewards(tier), std::back_inserter(rewards));
    }
    std::erase_if(rewards, [](const Reward& reward) { return reward.type == Reward::Type::NONE; });
    return MergeByType(rewards);
}

// Does not save; the caller has to. Premium sides stay unmarked without the premium pass, so they
// can still be claimed after a purchase.
void LevelPassManager::MarkUnclaimedRewardsAsClaimed()
{
    if (!isUnlocked())
        return;
    for (int tier = 0; tier < GetCompletedTierCount(); ++tier) {
        TierRewardStatus& claimed = entry().tierRewardClaimStatus[tier];
        if (HasFreeSide(tier))
            claimed.free = true;
        if (HasPremiumPass())
            claimed.premium = true;
    }
}

bool LevelPassManager::ClaimAll(const SideClaimed& onClaimed)
{
    if (!hasRewardsPending())
        return false;
    // Each claim saves on its own when called alone; the wrapper joins them into one save.
    SaveAsOne([&] {
        for (int tier = 0; tier < GetCompletedTierCount(); ++tier) {
            for (const bool isPremium : {false, true}) {
                // A copy taken before the claim, so the callback does not depend on what the claim
                // does to the entry.
                const std::vector<Reward> rewards = isPremium ? PremiumRewards(tier) : FreeRewards(tier);
                // The claim methods refuse a side that is absent, not owned or already claimed, so
                // the loop can try both sides of each tier and reports only those granted.
                if ((isPremium ? ClaimPremium(tier) : ClaimFree(tier)) && onClaimed)
                    onClaimed(tier, isPremium, rewards);
            }
        }
    });
    return true;
}

bool LevelPassManager::ClaimFree(int tier)
{
    // The range tests must stand before IsFreeClaimed, which indexes the list by tier.
    if (!HasFreeSide(tier) || tier < 0 || tier >= GetCompletedTierCount() || IsFreeClaimed(tier))
        return false;
    ClaimSide(tier, entry().tierRewardClaimStatus[tier].free, FreeRewards(tier));
    return true;
}

bool LevelPassManager::ClaimPremium(int tier)
{
    if (!HasPremiumPass() || tier < 0 || tier >= GetCompletedTierCount() || IsPremiumClaimed(tier))
        return false;
    ClaimSide(tier, entry().tierRewardClaimStatus[tier].premium, PremiumRewards(tier));
    return true;
}

void LevelPassManager::ClaimSide(int tier, bool& claimed, const std::vector<Reward>& rewards)
{
    // This refers to the mark inside the saved entry. It is set before the grant, so the save that
    // stores the rewards also stores the mark and they cannot be claimed twice.
    claimed = true;
    // With nothing to grant there is no claim to save the mark, so it is saved here.
    if (rewards.empty())
        Profile::Save();
    else
        RewardManager::instance().Claim(rewards, std::string(CHALLENGE_NAME), TierClaimParameters(tier));
}

std::vector<Reward> LevelPassManager::GetLastChanceRewards() const
{
    std::vector<Reward> rewards;
    for (int tier = 0; tier < GetCompletedTierCount(); ++tier) {
        // Ownership is not asked, because the offer is for players without the premium pass. After
        // 12 wins it holds the premium rewards of tiers 0 and 1.
        if (!IsPremiumClaimed(tier))
            std::ranges::copy(PremiumRewards(tier), std::back_inserter(rewards));
    }
    return MergeByType(rewards);
}

// Segments 2 and 3 share group 2, segments 4 and 5 share group 3. Any other saved value falls to
// group 1, so the result can be used in table names and as an index without a further check.
int LevelPassManager::GetHabitGroup() const
{
    switch (static_cast<HabitSegment>(entry().currentPassHabitGroup)) {
    case HabitSegment::HABIT_2:
    case HabitSegment::HABIT_3: return 2;
    case HabitSegment::HABIT_4:
    case HabitSegment::HABIT_5: return 3;
    default: return 1;
    }
}

std::string LevelPassManager::GetProductIdByHabitGroup() const
{
    constexpr std::string_view byGroup[] = {LEVEL_PASS_PRODUCT_ID_1, LEVEL_PASS_PRODUCT_ID_2, LEVEL_PASS_PRODUCT_ID_3};
    return std::string(byGroup[GetHabitGroup() - 1]);
}

bool LevelPassManager::IsLevelPassProduct(std::string_view productId)
{
    return !productId.empty()
        && (productId == LEVEL_PASS_PRODUCT_ID_1 || productId == LEVEL_PASS_PRODUCT_ID_2
            || productId == LEVEL_PASS_PRODUCT_ID_3);
}

// OnPurchaseComplete reads the "saleId" back to tell the two sales apart, so both places have to
// use the same path and constants.
Json LevelPassManager::AsEngineAnalytics(bool isLastChance) const
{
    return Json::Object({{"analytics",
        Json::Object({{"saleTimeLeft", isLastChance ? timeRemaining().totalMinutes() : 0.0},
            {"saleId", isLastChance ? LAST_CHANCE_SALE_ID : SALE_ID},
            {"levelPassActivated", isLastChance ? HasPremiumPass() : true}})}});
}

void LevelPassManager::OnPurchaseComplete(bool success, const StoreProduct& product, const Json& context)
{
    // Any sale id other than the last chance's counts as a purchase of the pass itself.
    if (success && IsLevelPassProduct(product.id))
        OnPurchaseLevelPass(context["analytics"]["saleId"].asString() == LAST_CHANCE_SALE_ID);
}

void LevelPassManager::OnPurchaseLevelPass(bool isLastChance)
{
    // The store has granted a last chance's rewards as the purchase's own payouts.
    if (isLastChance) {
        // Reported while the entry still holds the pass; the cleanup on the next line wipes it.
        SendChallenge(LAST_CHANCE_SALE_ID);
        CleanupExpiredPassData();
    } else {
        entry().hasPremiumPass = true;
        Profile::Save();
    }
    // After a last chance this finds the dates unset and schedules the next pass. After a normal
    // purchase the pass stays ACTIVE while the window is open; if it has closed, pending rewards
    // lead to SHOW_REWARD.
    RefreshStatus();
}

// The home panel and the screen

bool LevelPassManager::IsGoingToMoveToScreen() const
{
    if (!isUnlocked() || status() != Status::ACTIVE)
        return false;
    const int levels = entry().levelsCompleted;
    // A finished pass leads to the screen until that screen has been closed once, which sets the
    // flag.
    if (IsPassCompleted())
        return !m_canShowRewardOverlay;
    // Holds at exactly 5 wins. From the sixth on, only an unseen tutorial still leads to the
    // screen before the pass is finished.
    if (!entry().isScreenShownAfterFirstTierFinished && levels == LEVELS_PER_TIER)
        return true;
    return IsPlayerCanWatchTutorial() && levels >= LEVELS_PER_TIER;
}

bool LevelPassManager::HandleMoveToScreen()
{
    if (!IsGoingToMoveToScreen())
        return false;
    // Only the first-tier visit is used up here. The other two reasons last until SetTutorialShown
    // or OnPassCompletionScreenClosed.
    if (!entry().isScreenShownAfterFirstTierFinished && entry().levelsCompleted == LEVELS_PER_TIER) {
        entry().isScreenShownAfterFirstTierFinished = true;
        Profile::Save();
    }
    return true;
}

bool LevelPassManager::IsPlayerCanWatchTutorial() const
{
    return status() == Status::ACTIVE && !entry().showedTutorial && isUnlocked();
}

void LevelPassManager::SetTutorialShown()
{
    entry().showedTutorial = true;
    Profile::Save();
}

void LevelPassManager::OnPassCompletionScreenClosed()
{
    // Kept in memory only, so after a restart a finished pass leads to its screen again before the
    // overlay is due.
    if (IsPassCompleted() && status() == Status::ACTIVE)
        m_canShowRewardOverlay = true;
}

bool LevelPassManager::IsPassEndRewardFlowActive() const
{
    return status() == Status::ACTIVE && m_canShowRewardOverlay && IsPassCompleted();
}

bool LevelPassManager::IsNeedToShowRewardOverlay() const
{
    const bool isDue
        = status() == Status::LAST_CHANCE || status() == Status::SHOW_REWARD || IsPassEndRewardFlowActive();
    return isDue && hasRewardsPending() && !entry().showedRewardedOverlay;
}

void LevelPassManager::ClaimEndOfPassRewards()
{
    // Collected before the marking, which would otherwise leave nothing to find.
    const std::vector<Reward> rewards = GetUnclaimedRewards();
    entry().showedRewardedOverlay = true;
    MarkUnclaimedRewardsAsClaimed();
    if (rewards.empty())
        Profile::Save();
    else
        RewardManager::instance().Claim(rewards, std::string(REWARD_NAME));
    // With the overlay flag set SHOW_REWARD no longer applies, so once the window and any last
    // chance are over this refresh ends the pass and schedules the next.
    RefreshStatus();
}

bool LevelPassManager::HandleLastChanceStartedPopup()
{
    if (!m_shouldShowLastChanceStartedPopup)
        return false;
    // The saved flag keeps RefreshOnline from raising the popup again, even after a restart.
    entry().showedLastChanceStartedPopup = true;
    Profile::Save();
    m_shouldShowLastChanceStartedPopup = false;
    return true;
}

Json LevelPassManager::GetLevelEndedAnalyticsParams(const Level& level, bool /*victory*/) const
{
    if (level.mode() != Level::Mode::STANDARD || status() != Status::ACTIVE)
        return {};
    return Json::Object({{"levelPassProgress", entry().levelsCompleted}, {"levelPassTier", CurrentTierIndex()},
        {"levelPassActivated", HasPremiumPass()}});
}

// Resynchronisation

int LevelPassManager::CalculateProgress() const
{
    const int start = entry().currentLevelPassStartedFromLevel;
    // With a start of 21 and saved level 27 this gives 7 wins; the 1 counts the start level
    // itself.
    return start <= 0 ? 0 : std::clamp(SavedLevel() - start + 1, 0, TotalLevelsInPass());
}

bool LevelPassManager::IsPassDataValid() const
{
    return isUnlocked() && Count(entry().tierRewardClaimStatus) == TIERS_AMOUNT
        && !entry().premiumRewards.front().empty();
}

// True means that the pass is in step, even when nothing had to change.
bool LevelPassManager::SyncProgressAfterIncreasingLevels()
{
    if (!isUnlocked() || status() != Status::ACTIVE)
        return false;
    const bool rolls = !IsPassDataValid();
    if (rolls)
        SetPassRewards();
    ProfileLevelPass& saved = entry();
    if (IsLevelPassAlreadyInProgress()) {
        const int progress = CalculateProgress();
        // Newly rolled rewards still need the save below, even when the count already agrees.
        if (progress == saved.levelsCompleted && !rolls)
            return true;
        // Replaced rather than added to, so the count falls if the saved level has gone down.
        saved.levelsCompleted = progress;
    } else {
        saved.currentLevelPassStartedFromLevel = SavedLevel() + 1;
        saved.levelsCompleted = 0;
    }
    Profile::Save();
    return true;
}

void LevelPassManager::RecalculateStartLevel()
{
    ProfileLevelPass& saved = entry();
    if (!isUnlocked() || !IsLevelPassAlreadyInProgress() || saved.levelsCompleted <= 0)
        return;
    // The inverse of CalculateProgress: saved level 40 with 7 wins gives a start of 34, and 40 -
    // 34 + 1 is 7 again.
    saved.currentLevelPassStartedFromLevel = SavedLevel() - std::min(saved.levelsCompleted, TotalLevelsInPass()) + 1;
    Profile::Save();
}

void LevelPassManager::SendChallenge(std::string_view action) const
{
    ChallengeReport(CHALLENGE_NAME)
        .id(entry().startTime)
        .action(action)
        .progress(entry().levelsCompleted)
        .minutesLeft(timeRemaining())
        .Add("levelPassActivated", HasPremiumPass())
        .Send();
}

} // namespace rummage
