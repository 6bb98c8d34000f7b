/*
 * Runs the community event: starts and ends the saved run, derives its status, counts the player's
 * items and turns counts into tiers, chests, rewards and analytics. Two pairs of counts drive it:
 * the server's sum and the personal count move first, while the saved global count and
 * lastPersonalCurrency lag behind. HandleMoveToScreen looks for a tier or chest crossed between
 * them, and FinishGlobalTier levels them. The status stays OFFLINE until setCurrentGlobalCurrency
 * has delivered a first sum.
 */
#include "features/events/holiday/community/CommunityCollectionManager.h"

#include "analytics/AnalyticsManager.h"
#include "app/windows/Screen.h"
#include "app/windows/ScreenManager.h"
#include "backend/server/ServerManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "features/events/holiday/HolidayItemCount.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileHolidayEvents.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

using Status = CommunityCollectionManager::Status;

// Lies before the saved end, not after it: the playable part of a run closes this long before
// endTime.
constexpr TimeSpan GRACE = TimeSpan::FromDays(CommunityCollectionManager::GRACE_DAYS);

/// The tiers that `count` completes, and what is left of it in the next.
std::pair<int, int> WalkTiers(int count)
{
    // Targets are amounts per tier, not running totals. With targets of 100 and 200, a count of
    // 250 completes one tier and leaves 150; exactly 100 completes the first and leaves 0.
    int tier = 0;
    for (const int target : CommunityCollectionManager::GLOBALS_TARGETS) {
        if (count < target)
            break;
        count -= target;
        ++tier;
    }
    return {tier, count};
}

DateTime ConfiguredDate(const std::string& key)
{
    // If both dates fall back to MIN, the present lies after the end and TryStartNewEvent starts
    // nothing.
    return JSONUtils::DecodeDate(Json(Config::instance().GetValue(key, "")), DateTime::MIN);
}

const std::array<int, CommunityCollectionManager::MAX_PERSONAL_TIERS>& PersonalRow(int globalTier)
{
    // The clamp matters once every tier is complete, when the tier number points past the last
    // row: 7 reads row 6.
    return CommunityCollectionManager::PERSONAL_TARGETS[size_t(std::clamp(globalTier, 0, 6))];
}

int TierTarget(int globalTier)
{
    return CommunityCollectionManager::GLOBALS_TARGETS[size_t(std::clamp(globalTier, 0, 6))];
}

} // namespace

ProfileCommunityCollection& CommunityCollectionManager::saved()
{
    return Profile::instance().communityCollection();
}

void CommunityCollectionManager::Init()
{
    // Announces a run carried over from an earlier session; a new one is announced by
    // TryStartNewEvent.
    if (saved().isEventRunning)
        OnEventLoaded.Raise();
    CheckEvent();
    StartStatus();
    Level::OnVictory.Subscribe(this, &CommunityCollectionManager::OnVictory);
    ListenForRestores();
    // Set last, so Update counts no time before the first check is done.
    m_initialized = true;
}

bool CommunityCollectionManager::isUnlocked() const
{
    return isEnabled() && Profile::instance().progress().savedLevel >= minimumLevel();
}

DateTime CommunityCollectionManager::startTime() const
{
    return ConfiguredDate(Key("startTime"));
}

DateTime CommunityCollectionManager::endTime() const
{
    return ConfiguredDate(Key("endTime"));
}

TimeSpan CommunityCollectionManager::timeRemaining() const
{
    if (status() != Status::ACTIVE && status() != Status::DONE)
        return TimeSpan::ZERO;
    // Counts down to the start of the grace time and then stays at zero, though the run itself is
    // not over yet.
    return std::max(TimeSpan::ZERO, saved().endTime - (Clock::utcNow() + GRACE));
}

bool CommunityCollectionManager::shouldShowButtonLocked() const
{
    if (status() != Status::LOCKED || !Clock::isReady())
        return false;
    // Looks at the configured dates rather than the saved ones, so the locked button does not
    // depend on a saved run.
    const DateTime now = Clock::utcNow();
    return now >= startTime() && now <= endTime();
}

void CommunityCollectionManager::Update()
{
    // The timers stand still while the feature is offline without a connection. A locked event
    // still counts towards its next check, but not towards the sum or the screen move.
    if (m_initialized && (status() != Status::OFFLINE || isOnline())) {
        const float dt = Time::deltaTime();
        m_eventCheck.Count(dt);
        if (status() != Status::LOCKED) {
            m_checkSumTimer += dt;
            m_checkMoveToScreenTimer += dt;
        }
    }
    TimedFeatureManager::Update();
}

void CommunityCollectionManager::RefreshOnline(bool force)
{
    // Comes before the status is derived, because it may start or end the saved run that
    // DeriveStatus reads.
    if (m_eventCheck.TakeRefreshDue(force))
        CheckEvent();
    SetStatus(DeriveStatus());
}

Status CommunityCollectionManager::DeriveStatus() const
{
    if (!m_didGotDetailsFromServer)
        return Status::OFFLINE;
    const DateTime now = Clock::utcNow();
    const ProfileCommunityCollection& entry = saved();
    // A run is DONE when the last tier is no longer available or the grace time has begun. With a
    // grace of 2 days and an end on the 26th at noon, it turns DONE just after noon on the 24th. A
    // run flagged didEnterInGraceTime skips both states even inside its dates.
    if (now >= entry.startTime && now <= entry.endTime && !entry.didEnterInGraceTime)
        return !IsAnyTierAvailable() || now + GRACE > entry.endTime ? Status::DONE : Status::ACTIVE;
    // The event screen shows the final state; it does not turn OVER under it.
    return IsEventScreenOpen() ? status() : Status::OVER;
}

bool CommunityCollectionManager::IsEventScreenOpen() const
{
    const Screen* screen = ScreenManager::instance().GetCurrentScreen();
    // Matches part of the name, so a longer object name containing SCREEN_OBJECT counts as well.
    return screen && screen->object().name().find(SCREEN_OBJECT) != std::string::npos;
}

void CommunityCollectionManager::CheckEvent()
{
    EventCheck::LookAtSavedRun(
        saved().isEventRunning, saved().endTime, true, [this] { EndCurrentEvent(); }, [this] { TryStartNewEvent(); });
    m_eventCheck.Restart();
}

void CommunityCollectionManager::TryStartNewEvent()
{
    if (!Clock::isReady())
        return;
    const DateTime now = Clock::utcNow();
    if (now < startTime() || now > endTime())
        return;
    OnEventLoaded.Raise();
    ProfileCommunityCollection& entry = saved();
    // The end is copied into the profile, and the status and remaining time read that copy, so a
    // later change of the configured date does not move a running event. The start is the moment
    // of joining, not the configured start.
    entry.endTime = endTime();
    entry.startTime = now;
    entry.isEventRunning = true;
    entry.showedStartPopup = entry.didEnterInGraceTime = entry.didShowTutorialOnScreen = false;
    entry.ResetCurrencies();
    // Derived from the end just stored: 26 December 2030 gives "26122030".
    entry.analyticsID = entry.endTime.ToString("ddMMyyyy");
    Profile::Save();
    ReportActionEvent("started", -1, true);
}

void CommunityCollectionManager::EndCurrentEvent()
{
    // Reported first, since the event reads the counts, the id and the end date that are wiped
    // below.
    ReportActionEvent("ended", -1, true);
    ProfileCommunityCollection& entry = saved();
    entry.ResetCurrencies();
    entry.tiersStatus = {};
    entry.analyticsID.clear();
    entry.isEventRunning = entry.didShowTutorialOnScreen = entry.showedStartPopup = false;
    entry.didFulfillReqToUnlock = entry.didEnterInGraceTime = false;
    entry.startTime = entry.endTime = DateTime::MIN;
    Profile::Save();
}

void CommunityCollectionManager::OnProfileRestored(bool success)
{
    if (!success)
        return;
    TryToUnlock();
    RefreshStatus(true);
}

bool CommunityCollectionManager::CanCollectItems() const
{
    // Items count only after HandleStartPopup has marked the start popup as shown.
    return status() == Status::ACTIVE && saved().showedStartPopup;
}

int CommunityCollectionManager::GeneratesItemsCountForLevel()
{
    // The drawn number is kept for the level's analytics, so another call replaces what will be
    // reported.
    m_currencyGeneratedCount = DrawHolidayItemCount(Config::instance().GetArray<float>(Key("itemsInLevelWeights")),
        Config::instance().GetValue(Key("itemsGeneratedMultiplier"), 0.f));
    return m_currencyGeneratedCount;
}

void CommunityCollectionManager::OnVictory(Level& /*level*/)
{
    // Tests for DONE rather than ACTIVE, so items picked up before the connection dropped still
    // count.
    if (m_currencyCollectCount > 0 && status() != Status::DONE)
        OnAddingPersonalCurrency(m_currencyCollectCount);
}

void CommunityCollectionManager::OnAddingPersonalCurrency(int amount)
{
    // lastPersonalCurrency is left behind on purpose of the later comparison in
    // HandleMoveToScreen.
    saved().personalCurrency += amount;
    // Joins the team results that this save keeps, so that the sum counts the items once the server is reached.
    if (ServerManager* server = ServerManager::existing())
        server->SendData(
            Profile::instance().progress().savedLevel, 1, amount, false, ServerManager::GameMode::COMMUNITY_COLLECTION);
    Profile::Save();
}

void CommunityCollectionManager::setCurrentGlobalCurrency(int sum)
{
    // The saved global count is not touched, so the growth stays visible to HandleMoveToScreen
    // until FinishGlobalTier catches up.
    m_currentGlobalCurrency = sum;
    m_didGotDetailsFromServer = true;
    m_needRefreshForIncrementNum = true;
    m_checkSumTimer = 0;
}

int CommunityCollectionManager::GetTierByGlobalCurrency(bool useSavedProgress) const
{
    return WalkTiers(useSavedProgress ? saved().globalCurrency : m_currentGlobalCurrency).first;
}

int CommunityCollectionManager::GetPersonalChestTierByPersonalCurrency(bool useSavedProgress) const
{
    const int count = useSavedProgress ? saved().lastPersonalCurrency : saved().personalCurrency.value();
    const auto& row = PersonalRow(GetTierByGlobalCurrency(true));
    // With thresholds 10, 25, 50, 100 and 200, a count of 60 gives chest 3; meeting a threshold
    // exactly counts. The row always follows the saved global tier, even for the current personal
    // count.
    return int(std::ranges::count_if(row, [count](int threshold) { return threshold <= count; }));
}

bool CommunityCollectionManager::IsAnyTierAvailable() const
{
    // Only the last tier is examined, which answers for all of them as long as tiers are closed in
    // order.
    return saved().tiersStatus.back() == AVAILABLE;
}

float CommunityCollectionManager::PersonalProgressPrecent() const
{
    const int tier = GetTierByGlobalCurrency(true);
    if (tier >= MAX_TIERS)
        return 0;
    const int chest = GetPersonalChestTierByPersonalCurrency(false);
    // The share is of the whole next threshold, from 0 to 1. With thresholds 10, 25 and 50, 30
    // items give 30 / 50 = 0.6. Past the last chest the index stays on the last threshold and the
    // result is 1.
    const int target = PersonalRow(tier)[size_t(std::min(chest, MAX_PERSONAL_TIERS - 1))];
    return float(std::min(saved().personalCurrency.value(), target)) / float(target);
}

float CommunityCollectionManager::GlobalProgressPrecent() const
{
    const auto [tier, rest] = WalkTiers(m_currentGlobalCurrency);
    // Measured within the current tier: with targets 100 and 200, a sum of 250 gives 150 / 200 =
    // 0.75. It is 0 once all tiers are complete, when there is no target to divide by.
    return tier >= MAX_TIERS ? 0.f : float(rest) / float(GLOBALS_TARGETS[size_t(tier)]);
}

void CommunityCollectionManager::FinishGlobalTier(bool save)
{
    didFinishedGlobalTier = true;
    // Must precede the resets, because the event reports the personal count and the tier from the
    // old saved sum. A saved tier of 0 is reported as "tier1".
    ReportActionEvent(fmt::format("tier{}", GetTierByGlobalCurrency(true) + 1), -1, true);
    ProfileCommunityCollection& entry = saved();
    entry.personalCurrency = 0;
    entry.lastPersonalCurrency = 0;
    // Takes the whole server sum, so a jump across two tiers is caught up in one call.
    entry.globalCurrency = m_currentGlobalCurrency;
    if (save)
        Profile::Save();
}

std::string CommunityCollectionManager::RewardId(int tierNumber, int chest)
{
    // Tier 3 with chest 2 gives "communityCollectionPrizeTier03Chest2"; the tier is padded to two
    // digits, the chest is not.
    return fmt::format("communityCollectionPrizeTier{:02}Chest{}", tierNumber, chest);
}

const char* CommunityCollectionManager::RankName(int chest)
{
    constexpr std::array<const char*, MAX_PERSONAL_TIERS> NAMES{"beginner", "bronze", "silver", "gold", "diamond"};
    return chest >= 1 && chest <= MAX_PERSONAL_TIERS ? NAMES[size_t(chest - 1)] : "none";
}

std::vector<Reward> CommunityCollectionManager::GetRewards(bool useSavedProgress) const
{
    // Completed tiers count from 0 and reward tiers from 1, so two completed tiers ask for tier 3.
    // After the last one the number stays at MAX_TIERS.
    const int tier = std::min(GetTierByGlobalCurrency(useSavedProgress) + 1, MAX_TIERS);
    return RewardManager::instance().GetRewards(
        RewardId(tier, GetPersonalChestTierByPersonalCurrency(useSavedProgress)));
}

std::vector<Reward> CommunityCollectionManager::GetRewardsByPeronalChest(int personalChestNum) const
{
    const int tier = std::min(GetTierByGlobalCurrency(false) + 1, MAX_TIERS);
    return RewardManager::instance().GetRewards(RewardId(tier, std::clamp(personalChestNum, 1, MAX_PERSONAL_TIERS)));
}

bool CommunityCollectionManager::HandleStartPopup()
{
    if (!isUnlocked() || status() != Status::ACTIVE || !m_didGotDetailsFromServer || saved().showedStartPopup)
        return false;
    // Saved before returning, so true comes once per run even if the app closes before the popup
    // is seen.
    saved().showedStartPopup = true;
    Profile::Save();
    return true;
}

bool CommunityCollectionManager::HandleMoveToScreen()
{
    if (!isUnlocked() || (status() != Status::ACTIVE && status() != Status::DONE) || !m_didGotDetailsFromServer)
        return false;
    const ProfileCommunityCollection& entry = saved();
    if (entry.globalCurrency == m_currentGlobalCurrency && entry.lastPersonalCurrency == entry.personalCurrency)
        return false;
    if (m_checkMoveToScreenTimer < CHECK_MOVE_TO_SCREEN_DURATION)
        return false;
    // Restarted whether or not a tier was crossed, so a small difference is compared at most once
    // per interval.
    m_checkMoveToScreenTimer = 0;
    return GetTierByGlobalCurrency(true) != GetTierByGlobalCurrency(false)
        || GetPersonalChestTierByPersonalCurrency(true) != GetPersonalChestTierByPersonalCurrency(false);
}

void CommunityCollectionManager::ReportActionEvent(const std::string& action, int globalTier, bool is_currentTier) const
{
    const ProfileCommunityCollection& entry = saved();
    // A globalTier of -1 stands for the saved tier; only then is the player's rank reported
    // instead of "none".
    const int tier = globalTier == -1 ? GetTierByGlobalCurrency(true) : globalTier;
    // At "started" the status has not been derived from the new run yet, so timeRemaining could
    // return zero; the time is worked out directly.
    const TimeSpan left
        = action == "started" ? std::max(TimeSpan::ZERO, entry.endTime - (Clock::utcNow() + GRACE)) : timeRemaining();
    const auto& row = PersonalRow(tier);
    const Json userTarget = Json::Object({{"bronze", row[0]}, {"silver", row[1]}, {"gold", row[2]}});
    AnalyticsManager::ReportEvent("community",
        Json::Object({{"communityId",
                          entry.analyticsID.empty() ? entry.endTime.ToString("ddMMyyyy") : entry.analyticsID},
            {"challengeName", "Christmas"}, {"challengeAction", action},
            {"communityUserTierCollected", is_currentTier ? entry.personalCurrency.value() : 0},
            {"challengeTimeLeft", int64_t(left.totalMinutes())},
            {"communityEndTime", JSONUtils::EncodeDate(entry.endTime)}, {"communityTierTarget", TierTarget(tier)},
            {"communityTierCollected", m_currentGlobalCurrency}, {"communityUserTierTarget", userTarget.Dump()},
            {"communityRank", globalTier == -1 ? RankName(GetPersonalChestTierByPersonalCurrency(false)) : "none"}}));
}

Json CommunityCollectionManager::GetLevelEndedAnalyticsParams(const Level& level, bool victory) const
{
    if (level.mode() != Level::Mode::STANDARD || status() != Status::ACTIVE)
        return {};
    const int tier = GetTierByGlobalCurrency(false);
    return Json::Object({{"communityItemCollected", m_currencyCollectCount},
        {"communityItemLevel", m_currencyGeneratedCount}, {"communityTier", tier + 1},
        {"communityUserTierProgress",
            ClampToInt(int64_t{saved().personalCurrency} + (victory ? m_currencyCollectCount : 0))},
        {"communityTierProgress", saved().globalCurrency}, {"communityTierTarget", TierTarget(tier)},
        {"communityRank", RankName(GetPersonalChestTierByPersonalCurrency(false))}});
}

} // namespace rummage
