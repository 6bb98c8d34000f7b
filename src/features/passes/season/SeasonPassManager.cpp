/*
 * Runs the season pass from one season to the next, with its lasting state in the profile's season
 * record. Update leads to RefreshOnline, which sets the status from the clock and, when due, calls
 * CheckEvent to start a season, open the last chance or close a finished season. Starting a season
 * rolls its rewards once and draws its missions; claims then work on those saved rewards and on a
 * claim mark for each tier. A finished season is held until its rewards are claimed and its last
 * chance announced, because closing it wipes the record.
 */
#include "features/passes/season/SeasonPassManager.h"

#include "features/passes/common/TierClaim.h"

#include "backend/server/ServerManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "economy/lives/LivesManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "features/events/challenges/ChallengeReport.h"
#include "features/events/challenges/MergedRewards.h"
#include "features/passes/missions/SeasonPassMissionsManager.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/passes/ProfilePasses.h"
#include "store/StoreManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

constexpr std::string_view SALE_ID = "seasonPass";
constexpr std::string_view LAST_CHANCE_SALE_ID = "seasonPassLastChance";

TimeSpan Clamped(TimeSpan span)
{
    return std::max(span, TimeSpan::ZERO);
}

bool IsRewardManagerReady()
{
    const RewardManager* rewards = RewardManager::existing();
    return rewards && rewards->initialized();
}

// A missions manager whose pools failed to load counts as absent, so the season runs on without
// missions.
SeasonPassMissionsManager* Missions()
{
    SeasonPassMissionsManager* missions = SeasonPassMissionsManager::existing();
    return missions && missions->initialized() ? missions : nullptr;
}

// A tier holds one reward, so anything after the first of a roll is ignored. An empty roll gives
// an empty tier, which can still be claimed but grants nothing.
std::optional<Reward> FirstOfRoll(std::string_view table)
{
    const std::vector<Reward> rolled = RewardManager::instance().GetRewards(table);
    return rolled.empty() ? std::nullopt : std::optional(rolled.front());
}

} // namespace

SeasonPassManager::SeasonPassManager() : TimedFeatureManager("seasonPass") { }

SeasonPassManager::~SeasonPassManager() = default;

ProfileSeasonPass& SeasonPassManager::entry()
{
    return Profile::instance().seasonPass();
}

void SeasonPassManager::Init()
{
    const bool loaded = JSONUtils::TryLoad(DETAILS_PATH, [this] {
        const Json details = JSONUtils::LoadResource(DETAILS_PATH);
        // A null document is turned into an error, so that it ends as a failed load rather than as
        // properties built from nothing.
        if (details.isNull())
            throw JsonError(fmt::format("{} is missing", DETAILS_PATH));
        m_properties = SeasonPassProperties(details);
    });
    if (!loaded)
        return;
    // Gives a new or shorter list a mark for each tier; MarkEndOfSeasonClaimed indexes it without
    // a range check.
    entry().tierRewardClaimStatus.resize(TIERS_AMOUNT);
    // A season that can start now is written to the profile before StartStatus runs.
    CheckEvent();
    StartStatus();
    ListenForChanges();
    Level::OnVictory.Subscribe(this, &SeasonPassManager::OnLevelVictory);
    StoreManager::OnPurchaseComplete.Subscribe(this, &SeasonPassManager::OnPurchaseComplete);
    m_initialized = true;
}

// Status and schedule

bool SeasonPassManager::isRefreshDue() const
{
    return true;
}

void SeasonPassManager::Update()
{
    if (!m_initialized)
        return;
    // A locked pass waits for its unlocking and nothing else; its schedule is not looked at until
    // then.
    if (status() == Status::LOCKED) {
        if (isUnlocked())
            TryToUnlock();
        return;
    }
    if (status() != Status::OFFLINE)
        m_eventCheck.Count(Time::deltaTime());
    // An offline pass is left alone until the connection is back; in the other states the refresh
    // also notices that it was lost.
    if (status() != Status::OFFLINE || isOnline())
        RefreshStatus(false);
}

void SeasonPassManager::OnProfileRestored(bool success)
{
    if (success && m_initialized)
        RefreshStatus(false);
}

// The order matters. CheckEvent comes first, since it may replace the season whose end is tested
// below. It in turn acts on a finished season only if the status is already OVER, so when a season
// runs out, one refresh sets OVER and a later check deals with the end.
void SeasonPassManager::RefreshOnline(bool force)
{
    if (m_eventCheck.TakeRefreshDue(force))
        CheckEvent();
    const DateTime now = Clock::utcNow();
    // The reset puts the time back to MIN, so this saves once and not at each refresh.
    if (entry().lastChanceEndTime != DateTime::MIN && now > entry().lastChanceEndTime)
        ResetLastChance();
    // With no season running the end is MIN, so the status stays OVER until one starts.
    if (now > entry().endTime)
        return SetStatus(Status::OVER);
    if (SeasonPassMissionsManager* missions = Missions())
        missions->RefreshMissionsByTimeIfNeeded();
    SetStatus(IsRegularTiersCompleted() ? Status::SECRET_BONUS : Status::ACTIVE);
}

// With a season running, this opens the last chance once it is over and replaces it when nothing
// holds it back; otherwise it looks for a season to start. The last chance comes first on purpose:
// it can set the waiting popup's flag, which makes IsReadyToRestart say no before the record is
// wiped.
void SeasonPassManager::CheckEvent()
{
    if (!isUnlocked())
        return;
    if (entry().isEventRunning) {
        // The flag keeps the last chance from being set up again at each check;
        // CleanupExpiredPassData clears it for the next season.
        if (!m_passEndFlowStarted && status() == Status::OVER && IsPassFinishedByTimer()) {
            m_passEndFlowStarted = true;
            TryToStartLastChance();
        }
        if (IsReadyToRestart()) {
            EndPass();
            StartNewPass();
        }
    } else {
        StartNewPass();
    }
    m_eventCheck.Restart();
}

// A season may be replaced when it is over, nothing is left to claim and no last chance popup is
// waiting. A player without the premium pass must also have seen the popup if a last chance is
// running. After that the offer may outlast its season, as CleanupExpiredPassData leaves its
// rewards and end time alone.
bool SeasonPassManager::IsReadyToRestart() const
{
    return status() == Status::OVER && !m_shouldShowLastChanceStartedPopup && !hasRewardsPending()
        && (HasPremiumPass() || !IsLastChanceActive() || entry().showedLastChanceStartedPopup);
}

void SeasonPassManager::EndPass()
{
    CountOne(entry().seasonPassesAlreadyFinished);
    Profile::Save();
    // The report reads the start time and the tokens, so it has to go out before the cleanup
    // clears them.
    SendChallenge("ended");
    CleanupExpiredPassData();
}

void SeasonPassManager::StartNewPass()
{
    // Rewards drawn before the tables have loaded would stay empty for the whole season.
    if (!Clock::isReady() || !IsRewardManagerReady())
        return;
    const DateTime now = Clock::utcNow();
    const auto& schedule = m_properties.eventsTimeSchedule();
    const auto season = std::ranges::find_if(schedule, [now](const EventTimeSchedule& season) {
        // Entry closes some hours before the end. If that margin were 24, a season ending on the
        // 30th at 12:00 could be entered until the 29th at 12:00. Where seasons overlap, the first
        // in the list wins.
        return season.startTime <= now && now <= season.endTime.AddHours(-HOURS_TO_NOT_ENTER_THE_EVENT);
    });
    if (season == schedule.end())
        return;
    ProfileSeasonPass& saved = entry();
    saved.endTime = season->endTime;
    // The start is the moment this player entered, while the end is the schedule's, so a late
    // entry makes for a shorter season.
    saved.startTime = now;
    saved.currentEventId = season->visualEventId - 1;
    saved.isEventRunning = true;
    saved.tokensReceived = 0;
    // The missions count their draws back from the season's end, so endTime must be written by
    // now.
    if (SeasonPassMissionsManager* missions = Missions())
        missions->ResetAndStartAllMissions();
    SetPassRewards();
    Profile::Save();
    SendChallenge("started");
}

// Rolled once per season and kept in the profile, so the rewards a player sees do not change
// between visits. The table names count tiers from 0, and saving is left to the caller.
void SeasonPassManager::SetPassRewards()
{
    ProfileSeasonPass& saved = entry();
    saved.freeRewards = {};
    saved.premiumRewards = {};
    for (int tier = 0; tier < TIERS_AMOUNT; ++tier) {
        saved.freeRewards[tier] = FirstOfRoll(fmt::format("seasonPassPrizeFreeTier{}", tier));
        saved.premiumRewards[tier] = FirstOfRoll(fmt::format("seasonPassPrizePremiumTier{}", tier));
    }
}

TimeSpan SeasonPassManager::timeRemaining() const
{
    return Clock::isReady() ? Clamped(entry().endTime - Clock::utcNow()) : TimeSpan::ZERO;
}

TimeSpan SeasonPassManager::LastChanceTimeRemaining() const
{
    return Clock::isReady() ? Clamped(entry().lastChanceEndTime - Clock::utcNow()) : TimeSpan::ZERO;
}

// Not the same as timeRemaining() being zero: without the clock the time left reads zero, yet the
// season does not count as finished.
bool SeasonPassManager::IsPassFinishedByTimer() const
{
    return Clock::isReady() && Clock::utcNow() > entry().endTime;
}

bool SeasonPassManager::IsPassEndRewardFlowActive() const
{
    return status() == Status::OVER && IsPassFinishedByTimer();
}

bool SeasonPassManager::ShouldShowButtonByTimer() const
{
    const DateTime now = Clock::utcNow();
    return isEnabled() && entry().startTime <= now && now <= entry().endTime;
}

std::string SeasonPassManager::GetCurrentEventSkinsPath() const
{
    // The saved id is one less than the schedule's visualEventId, and the 1 is added back here: 3
    // is saved as 2 and gives "SeasonPass/SeasonPass03/".
    return fmt::format("SeasonPass/SeasonPass{:02}/", entry().currentEventId + 1);
}

int SeasonPassManager::LastChanceHours() const
{
    return Config::instance().GetValue(Key("lastChanceHours"), 12);
}

// Rewards and the premium pass

bool SeasonPassManager::HasPremiumPass() const
{
    return entry().hasPremiumPass;
}

bool SeasonPassManager::IsPremiumPassActive() const
{
    return isEnabled() && isUnlocked() && HasPremiumPass();
}

// Goes by the claim marks and not by the rewards, so a completed tier whose roll was empty is
// pending until it is marked.
bool SeasonPassManager::HasFreeRewardsPending() const
{
    if (!isUnlocked() || !Clock::isReady())
        return false;
    for (int tier = 0; tier < GetCompletedTierCount(); ++tier) {
        if (!IsFreeClaimed(tier))
            return true;
    }
    return false;
}

bool SeasonPassManager::HasPremiumRewardsPending() const
{
    if (!isUnlocked() || !Clock::isReady() || !HasPremiumPass())
        return false;
    // Starts at 1 because tier 0 carries the premium pass's perks, which MarkPerksClaimed marks on
    // its own.
    for (int tier = 1; tier < GetCompletedTierCount(); ++tier) {
        if (!IsPremiumClaimed(tier))
            return true;
    }
    // Needed as the output argument alone; what counts is whether the bonuses come to any reward.
    int unclaimed = 0;
    return CanClaimCurrentSecretBonus() && !GetScaledSecretBonusRewards(unclaimed).empty();
}

bool SeasonPassManager::hasRewardsPending() const
{
    return HasFreeRewardsPending() || HasPremiumRewardsPending();
}

const std::optional<Reward>& SeasonPassManager::FreeReward(int tier) const
{
    return At(entry().freeRewards, tier);
}

const std::optional<Reward>& SeasonPassManager::PremiumReward(int tier) const
{
    return At(entry().premiumRewards, tier);
}

bool SeasonPassManager::IsFreeClaimed(int tier) const
{
    return At(entry().tierRewardClaimStatus, tier).free;
}

bool SeasonPassManager::IsPremiumClaimed(int tier) const
{
    return At(entry().tierRewardClaimStatus, tier).premium;
}

bool SeasonPassManager::ClaimFree(int tier)
{
    // Tiers count from 0, so with 5 completed tiers 0 to 4 can be claimed. A tier out of range,
    // not reached or already claimed returns false and changes nothing.
    if (!HasIndex(entry().tierRewardClaimStatus, tier) || tier >= GetCompletedTierCount() || IsFreeClaimed(tier))
        return false;
    // Marked before the reward is handed over, so that whatever saves the grant also holds the
    // mark. A tier without a reward has no grant and saves its mark itself.
    entry().tierRewardClaimStatus[tier].free = true;
    if (const auto& reward = FreeReward(tier))
        RewardManager::instance().Claim({*reward}, std::string(REWARD_NAME), TierClaimParameters(tier));
    else
        Profile::Save();
    return true;
}

bool SeasonPassManager::ClaimPremium(int tier)
{
    if (!HasPremiumPass() || !HasIndex(entry().tierRewardClaimStatus, tier) || tier >= GetCompletedTierCount()
        || IsPremiumClaimed(tier))
        return false;
    entry().tierRewardClaimStatus[tier].premium = true;
    if (const auto& reward = PremiumReward(tier))
        RewardManager::instance().Claim({*reward}, std::string(REWARD_NAME), TierClaimParameters(tier));
    else
        Profile::Save();
    return true;
}

// Changes the mark without saving, so the caller has to save.
void SeasonPassManager::MarkPerksClaimed()
{
    if (HasPremiumPass() && HasIndex(entry().tierRewardClaimStatus, 0))
        entry().tierRewardClaimStatus[0].premium = true;
}

// Tiers without a reward are skipped, so this can be empty although HasFreeRewardsPending is true;
// ClaimEndOfSeasonRewards then just saves the marks.
std::vector<Reward> SeasonPassManager::GetUnclaimedRewards() const
{
    if (!isUnlocked())
        return {};
    std::vector<Reward> rewards;
    for (int tier = 0; tier < GetCompletedTierCount(); ++tier) {
        if (!IsFreeClaimed(tier) && FreeReward(tier))
            rewards.push_back(*FreeReward(tier));
        if (HasPremiumPass() && !IsPremiumClaimed(tier) && PremiumReward(tier))
            rewards.push_back(*PremiumReward(tier));
    }
    return MergeByType(rewards);
}

bool SeasonPassManager::ShouldShowRewardedOverleyOnFinish() const
{
    return entry().isEventRunning && status() == Status::OVER && IsPassFinishedByTimer() && hasRewardsPending()
        && !entry().showedRewardedOverlay;
}

void SeasonPassManager::MarkEndOfSeasonClaimed()
{
    ProfileSeasonPass& saved = entry();
    saved.showedRewardedOverlay = true;
    for (int tier = 0; tier < GetCompletedTierCount(); ++tier) {
        saved.tierRewardClaimStatus[tier].free = true;
        if (HasPremiumPass() && tier >= 1)
            saved.tierRewardClaimStatus[tier].premium = true;
    }
    saved.claimedSecretBonusesCount = GetCompletedSecretBonusesCount();
}

void SeasonPassManager::ClaimEndOfSeasonRewards()
{
    // Collected before the marking, after which the tiers would read as claimed and the list would
    // be empty.
    const std::vector<Reward> rewards = GetUnclaimedRewards();
    MarkEndOfSeasonClaimed();
    if (rewards.empty())
        Profile::Save();
    else
        RewardManager::instance().Claim(rewards, std::string(REWARD_NAME));
}

std::string SeasonPassManager::GetProductId() const
{
    return m_properties.productId();
}

bool SeasonPassManager::IsSeasonPassProduct(std::string_view productId) const
{
    // An empty id matches nothing, even if the properties hold an empty product id.
    return !productId.empty() && productId == GetProductId();
}

// OnPurchaseComplete reads the sale id from the same place in a purchase's context to tell a last
// chance from the regular pass. The regular sale reports 0 minutes left.
Json SeasonPassManager::AsEngineAnalytics(bool isLastChance) const
{
    return Json::Object({{"analytics",
        Json::Object({{"saleTimeLeft", isLastChance ? LastChanceTimeRemaining().totalMinutes() : 0.0},
            {"saleId", isLastChance ? LAST_CHANCE_SALE_ID : SALE_ID}})}});
}

void SeasonPassManager::OnPurchaseComplete(bool success, const StoreProduct& product, const Json& context)
{
    if (success && IsSeasonPassProduct(product.id))
        OnPurchaseSeasonPass(context["analytics"]["saleId"].asString() == LAST_CHANCE_SALE_ID);
}

// A last chance does not turn the premium pass on; it ends the offer so that it cannot be bought
// again. The regular purchase sets and saves the pass before OnAcquire, so listeners find it
// owned.
void SeasonPassManager::OnPurchaseSeasonPass(bool isLastChance)
{
    // The store has granted a last chance's rewards as the purchase's own payouts.
    if (isLastChance) {
        SendChallenge("SeasonPassLastChance");
        ResetLastChance();
    } else {
        entry().hasPremiumPass = true;
        UpdateSeasonPass();
        Profile::Save();
        OnAcquire.Raise();
    }
    RefreshStatus(false);
}

int SeasonPassManager::AdditionalLivesCapacity() const
{
    return HasPremiumPass() ? Config::instance().GetValue(Key("addMaxLives"), 0) : 0;
}

// The home panel's chain

bool SeasonPassManager::IsGoingToMoveToScreen() const
{
    return isUnlocked() && isPassActive() && !entry().showedTutorial;
}

// Does not mark the visit as done: it goes on returning true until SetTutorialShown is called or
// the pass stops being active. The missions are synced first, so the screen opens on current
// progress.
bool SeasonPassManager::HandleMoveToScreen()
{
    if (!IsGoingToMoveToScreen())
        return false;
    if (SeasonPassMissionsManager* missions = Missions())
        missions->SyncAllMissionsProgress();
    return true;
}

bool SeasonPassManager::IsGoingToShowStartPopup() const
{
    return isUnlocked() && status() == Status::ACTIVE && !entry().showedStartPopup;
}

bool SeasonPassManager::HandleSeasonStartPopup()
{
    if (!IsGoingToShowStartPopup())
        return false;
    // Marked and saved before the caller shows the popup, so it comes up once a season even if the
    // game is closed while it is open.
    entry().showedStartPopup = true;
    entry().userExactStartTime = Clock::utcNow();
    Profile::Save();
    return true;
}

// An offer without rewards is not active, so a player who left no premium reward behind is not
// shown one.
bool SeasonPassManager::IsLastChanceActive() const
{
    const ProfileSeasonPass& saved = entry();
    return isUnlocked() && Clock::isReady() && saved.lastChanceEndTime != DateTime::MIN
        && Clock::utcNow() < saved.lastChanceEndTime && !saved.lastChanceRewards.empty();
}

const std::vector<Reward>& SeasonPassManager::lastChanceRewards() const
{
    return entry().lastChanceRewards;
}

bool SeasonPassManager::HandleLastChanceStartedPopup()
{
    // Cleared even when no popup follows, for IsReadyToRestart holds the old season back as long
    // as this is set.
    m_shouldShowLastChanceStartedPopup = false;
    if (!IsLastChanceActive() || HasPremiumPass())
        return false;
    entry().showedLastChanceStartedPopup = true;
    Profile::Save();
    return true;
}

void SeasonPassManager::ResetLastChance()
{
    entry().lastChanceEndTime = DateTime::MIN;
    entry().lastChanceRewards.clear();
    Profile::Save();
}

bool SeasonPassManager::IsPlayerCanWatchTutorialTooltips() const
{
    return isPassActive() && entry().seasonPassesAlreadyFinished == 0 && !entry().showedTutorial && isUnlocked();
}

void SeasonPassManager::SetTutorialShown()
{
    entry().showedTutorial = true;
    Profile::Save();
}

// Takes tiers from fromTier up to but not including toTier. Ownership of the premium pass is not
// asked, because the last chance sells these rewards to players without it.
std::vector<Reward> SeasonPassManager::UnclaimedPremium(int fromTier, int toTier) const
{
    std::vector<Reward> rewards;
    for (int tier = fromTier; tier < toTier; ++tier) {
        if (!IsPremiumClaimed(tier) && PremiumReward(tier))
            rewards.push_back(*PremiumReward(tier));
    }
    return MergeByType(rewards);
}

void SeasonPassManager::TryToStartLastChance()
{
    if (HasPremiumPass())
        return;
    ProfileSeasonPass& saved = entry();
    saved.lastChanceRewards = UnclaimedPremium(1, GetCompletedTierCount() - 1);
    // Counted from the season's end and not from now. With the default 12 hours, a player who
    // returns 5 hours after the end has 7 left, and one who returns after 12 finds no active offer
    // and gets no popup.
    saved.lastChanceEndTime = saved.endTime.AddHours(LastChanceHours());
    Profile::Save();
    if (IsLastChanceActive() && !saved.showedLastChanceStartedPopup)
        m_shouldShowLastChanceStartedPopup = true;
}

// Team-chat gifts and the server

void SeasonPassManager::UpdateSeasonPass()
{
    ServerManager::QueueTeamGift({.kind = TeamGift::Kind::SEASON_PASS});
}

void SeasonPassManager::RefreshSeasonPass(bool serverKnows)
{
    // Queues the team gift again for a premium pass the server does not know of.
    if (!HasPremiumPass() || serverKnows)
        return;
    UpdateSeasonPass();
    Profile::Save();
}

// The id is recorded only once the answer is queued, so a refused one can be tried again. Saving
// is left to the caller, which can then store the claim together with its coins.
bool SeasonPassManager::UpdateSeasonPassClaim(int requestId)
{
    if (!ServerManager::instance().QueueTeamAnswer(requestId, TeamAnswer::Kind::CLAIM_PASS_GIFT))
        return false;
    entry().claimedGifts.push_back(requestId);
    return true;
}

bool SeasonPassManager::IsClaimedChatGift(int requestId) const
{
    return std::ranges::find(entry().claimedGifts, requestId) != entry().claimedGifts.end();
}

void SeasonPassManager::ClearChatGifts()
{
    entry().claimedGifts.clear();
}

// Clearing

void SeasonPassManager::CleanupExpiredPassData()
{
    m_passEndFlowStarted = false;
    m_shouldShowLastChanceStartedPopup = false;
    ProfileSeasonPass& saved = entry();
    saved.startTime = saved.endTime = DateTime::MIN;
    // The premium pass must be cleared before the lives are discarded below, because
    // AdditionalLivesCapacity depends on it.
    saved.isEventRunning = saved.showedTutorial = saved.hasPremiumPass = false;
    saved.showedLastChanceStartedPopup = saved.showedRewardedOverlay = saved.showedStartPopup = false;
    saved.lastProgressShown = saved.tokensReceived = 0;
    saved.currentSecretBonusNumber = saved.claimedSecretBonusesCount = 0;
    saved.tierRewardClaimStatus.assign(TIERS_AMOUNT, {});
    saved.freeRewards = {};
    saved.premiumRewards = {};
    Profile::instance().seasonPassMissions().previousMissions.clear();
    if (SeasonPassMissionsManager* missions = Missions())
        missions->ResetAllMissions(false);
    // The extra capacity ends with the premium pass.
    if (LivesManager* lives = LivesManager::existing())
        lives->DiscardOverchargedLives(false);
    Profile::Save();
}

// Also drops what the cleanup leaves in place, the last chance and the count of finished seasons.
// These are cleared first, so that the save at the end of the cleanup covers them.
void SeasonPassManager::ResetSeasonPass()
{
    entry().lastChanceRewards.clear();
    entry().lastChanceEndTime = DateTime::MIN;
    entry().seasonPassesAlreadyFinished = 0;
    CleanupExpiredPassData();
}

void SeasonPassManager::SendChallenge(std::string_view action) const
{
    ChallengeReport(REWARD_NAME)
        .id(entry().startTime)
        .action(action)
        .progress(entry().tokensReceived)
        .minutesLeft(timeRemaining())
        .Send();
}

} // namespace rummage
