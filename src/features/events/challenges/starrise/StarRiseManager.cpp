/*
 * Adds the stars of won standard levels to the profile, multiplied by a streak of wins, and maps
 * the total onto a ladder of rewards. A win passes through OnLevelVictory(), which pays at the
 * current multiplier, and then OnLevelOnComplete(), which raises the streak for the next level.
 * Stars, dates, claim flags and frozen targets live in the profile entry; m_milestones is derived
 * from it and has to be rebuilt when the targets or the starting level change.
 * HandleGiveRemainingRewards() has to run before HandleStartEventPopup(), which moves the end date
 * into the future and so makes HasEventEnded() false.
 */
#include "features/events/challenges/starrise/StarRiseManager.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "features/events/challenges/ChallengeReport.h"
#include "features/events/challenges/MergedRewards.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileChallenges.h"
#include "segmentation/RemoteConfigManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

// Reward names are read as one array per ladder, while targets are read one by one under a
// numbered key such as "starRise.milestones.tiersTarget.0".
constexpr std::string_view REWARDS_KEY = "starRise.milestones.tiersRewards";
constexpr std::string_view FTUE_REWARDS_KEY = "starRise.milestones.tiersFTUERewards";
constexpr std::string_view TARGETS_KEY = "starRise.milestones.tiersTarget";
constexpr std::string_view FTUE_TARGETS_KEY = "starRise.milestones.tiersFTUETarget";

const Config& config()
{
    return Config::instance();
}

ProfileProgress& progress()
{
    return Profile::instance().progress();
}

// The number of reward names decides how many targets are read, both from the configuration and
// from a remote text.
int CountOf(std::string_view rewardsKey)
{
    return static_cast<int>(config().GetArray<std::string>(rewardsKey).size());
}

// DateTime::MIN marks an entry without an event. It also compares as already ended, so code that
// needs a real past event has to ask here first.
bool HasEndDate(const ProfileStarRise& saved)
{
    return saved.endDate != DateTime::MIN;
}

} // namespace

ProfileStarRise& StarRiseManager::entry()
{
    return Profile::instance().starRise();
}

void StarRiseManager::Init()
{
    Level::OnStarted.Subscribe(this, &StarRiseManager::OnLevelStarted);
    Level::OnVictory.Subscribe(this, &StarRiseManager::OnLevelVictory);
    Level::OnComplete.Subscribe(this, &StarRiseManager::OnLevelOnComplete);
    ListenForRestores();
    // Built before the remote targets are looked at, so that a ladder exists even without them;
    // each remote load below rebuilds it.
    InitMilestones();
    // An attempt already counted at launch means that the level is no longer a first try, so the
    // multiplier falls back to 1.
    if (progress().attempts > 0)
        ResetProgress();
    if (isTwoTimesPerWeek())
        ClampDatesToCurrentWindow();
    m_initialized = true;
    // Remote targets reach star rise once a run, as it starts.
    if (const RemoteConfigManager* remote = RemoteConfigManager::existing()) {
        const RemoteParameters& parameters = remote->allCachedGameParameters();
        if (const auto text = parameters.Text("config_starRise_milestones_tiersTarget"))
            LoadRemoteTiersTarget(*text);
        if (const auto text = parameters.Text("config_starRise_milestones_tiersFTUETarget"))
            LoadRemoteTiersFTUETarget(*text);
    }
}

void StarRiseManager::OnProfileRestored(bool)
{
    // The ladder was built from the frozen targets of the profile that has just been replaced.
    InitMilestones();
}

bool StarRiseManager::isEnabled() const
{
    return m_initialized && config().GetValue(Key("enabled"), false);
}

int StarRiseManager::unlockLevel() const
{
    return config().GetValue(Key("unlockLevel"), 0);
}

DateTime StarRiseManager::startDate() const
{
    return entry().startDate;
}

DateTime StarRiseManager::endDate() const
{
    return entry().endDate;
}

TimeSpan StarRiseManager::timeRemaining() const
{
    return endDate() - Clock::utcNow();
}

bool StarRiseManager::isTwoTimesPerWeek() const
{
    return config().GetValue(Key("isTwoTimesPerWeek"), false);
}

// Asking may also write: in the twice-weekly mode the saved dates are first moved onto the current
// window, and the test then reads the moved dates. The other mode looks only at the switch and the
// level here.
bool StarRiseManager::isActive() const
{
    if (!isEnabled() || progress().savedLevel < unlockLevel())
        return false;
    if (!isTwoTimesPerWeek())
        return true;
    ClampDatesToCurrentWindow();
    return endDate() > Clock::utcNow() && IsInsideEventWindow();
}

// The limit is inclusive: with minimumLevelRegular at 30, an event started at level 30 takes the
// first-time ladder and one started at 31 the regular one. The level is the one saved at the
// start, so levels won during an event do not switch ladders.
bool StarRiseManager::isFTUEMilestones() const
{
    return config().GetValue(Key("minimumLevelRegular"), 0) >= entry().levelWhenStarted;
}

int StarRiseManager::multiplier() const
{
    // The saved counter may be 0 after a loss or grow beyond the maximum, so it is bounded on
    // reading: 0 gives 1, 3 gives 3 and 8 gives 5.
    return std::clamp(entry().winsCounter, 1, MAX_STARS_MULTIPLIER);
}

int StarRiseManager::currentValue() const
{
    return entry().currentStars;
}

// The streak

void StarRiseManager::ResetProgress()
{
    entry().winsCounter = 1;
    Profile::Save();
}

// The 0 stored here reads as a multiplier of 1, and a win from it still raises the counter to 2,
// through the max() in OnLevelOnComplete().
void StarRiseManager::OnLevelLost()
{
    entry().winsCounter = 0;
    Profile::Save();
}

void StarRiseManager::OnLevelStarted(Level& level)
{
    if (level.mode() == Level::Mode::STANDARD)
        m_isWon = false;
}

// Has to run before OnLevelOnComplete(), so that the stars are paid before the streak grows. With
// a counter of 3 on a first try, 3 stars add 9, and completion then sets the counter to 4.
void StarRiseManager::OnLevelVictory(Level& level)
{
    if (level.mode() != Level::Mode::STANDARD || !isActive())
        return;
    m_isWon = true;
    // The level counts its attempt at the start and clears the count only after this event.
    if (progress().attempts - 1 > 0) {
        // A repeated level still pays, but at a multiplier of 1: a second attempt gives 2 - 1 = 1,
        // which is above 0.
        entry().winsCounter = 1;
        Profile::Save();
    }
    AddStars(level.stats().starsAwarded);
}

void StarRiseManager::OnLevelOnComplete(Level& level)
{
    if (level.mode() != Level::Mode::STANDARD || !isActive())
        return;
    ProfileStarRise& saved = entry();
    // The sum is made in 64 bits so that a huge counter cannot overflow before it is clamped. A
    // level completed without a victory puts the streak back to 1.
    saved.winsCounter = m_isWon ? ClampToInt(int64_t{std::max(1, saved.winsCounter)} + 1) : 1;
    Profile::Save();
    m_isWon = false;
}

int StarRiseManager::CalculateStarsToAdd(int amount) const
{
    if (!isActive()) {
        Log::Warning("[StarRiseManager] Attempted to calculate stars while Star Rise is not active.");
        return 0;
    }
    return ClampToInt(int64_t{amount} * multiplier());
}

void StarRiseManager::AddStars(int amount)
{
    if (!isActive()) {
        Log::Warning("[StarRiseManager] Attempted to add stars while Star Rise is not active.");
        return;
    }
    m_calculatedStarsToAdd = CalculateStarsToAdd(amount);
    // 40 stars and 3 won at a multiplier of 4 give 40 + 12 = 52. The total is not capped at the
    // top target.
    entry().currentStars = ClampToInt(int64_t{entry().currentStars} + m_calculatedStarsToAdd);
    Profile::Save();
}

// The ladder

bool StarRiseManager::CanContinueProgressRewards() const
{
    if (m_milestones.empty())
        return false;
    // The win that crosses the top still counts as progress until previousStars has caught up:
    // with a top of 45 and 52 current stars, a previous 40 gives true and a previous 52 false.
    const int top = m_milestones.back().endValue;
    return entry().previousStars < top || entry().currentStars < top;
}

const StarRiseMilestone& StarRiseManager::GetMilestoneForValue(float value) const
{
    // With an empty ladder the index is -1 and at() throws, so callers have to make sure that
    // there are milestones.
    return m_milestones.at(GetMilestoneIndex(value));
}

int StarRiseManager::GetMilestoneIndex(float value) const
{
    // Neighbouring rungs share a boundary value, and the search from the top meets the upper one
    // first: with rungs 0-10 and 10-25, a value of 10 gives index 1.
    for (int i = totalMilestones() - 1; i >= 0; --i) {
        if (m_milestones[i].Contains(value))
            return i;
    }
    return totalMilestones() - 1;
}

bool StarRiseManager::IsInLastStarRiseMilestone(float stars) const
{
    return !m_milestones.empty() && stars >= static_cast<float>(m_milestones.back().startValue);
}

bool StarRiseManager::IsClaimed(int index) const
{
    // With 3 rungs, index 0 uses flag 2 and index 2 uses flag 0. A flag outside the array reads as
    // unclaimed.
    const int flag = ClaimFlagOf(index);
    return flag >= 0 && flag < ProfileStarRise::TIER_COUNT && entry().rewardsClaimed[flag];
}

std::vector<Reward> StarRiseManager::ClaimMilestone(int index)
{
    if (index < 0 || index >= totalMilestones() || IsClaimed(index) || currentValue() < m_milestones[index].endValue)
        return {};
    const StarRiseMilestone& milestone = m_milestones[index];
    // Drawn once, so that the list granted is also the list returned.
    std::vector<Reward> rewards = milestone.reward();
    SaveAsOne([&] {
        // The flag lies within the array because InitMilestones() builds no ladder longer than
        // TIER_COUNT.
        entry().rewardsClaimed[ClaimFlagOf(index)] = true;
        RewardManager::instance().Claim(rewards, milestone.rewardName);
    });
    return rewards;
}

int StarRiseManager::GetUnclaimedRewardsCount() const
{
    int count = 0;
    for (int i = 0; i < totalMilestones(); ++i)
        count += currentValue() >= m_milestones[i].endValue && !IsClaimed(i) ? 1 : 0;
    return count;
}

std::vector<Reward> StarRiseManager::GetUnclaimedRewards() const
{
    std::vector<Reward> rewards;
    for (int i = 0; i < totalMilestones(); ++i) {
        if (currentValue() >= m_milestones[i].endValue && !IsClaimed(i))
            std::ranges::copy(m_milestones[i].reward(), std::back_inserter(rewards));
    }
    return rewards;
}

int StarRiseManager::GetLastCompletedMilestone() const
{
    for (int i = totalMilestones() - 1; i >= 0; --i) {
        if (m_milestones[i].endValue <= currentValue())
            return i;
    }
    return -1;
}

bool StarRiseManager::HasEventEnded() const
{
    return isUnlocked() && isEnabled() && HasEndDate(entry()) && endDate() <= Clock::utcNow();
}

void StarRiseManager::InitMilestones()
{
    // Cleared first, so that the early return below leaves an empty ladder and not a stale one.
    m_milestones.clear();
    const std::vector<int> targets = TiersTarget();
    const std::vector<std::string> rewards = config().GetArray<std::string>(rewardsKey());
    // A ladder needs a reward for each rung and no more rungs than the profile has claim flags: else it shows nothing.
    if (targets.empty() || targets.size() > ProfileStarRise::TIER_COUNT || rewards.size() < targets.size())
        return;
    // Targets 10, 25 and 45 become the rungs 0-10, 10-25 and 25-45, the last of them special.
    for (size_t i = 0; i < targets.size(); ++i) {
        m_milestones.push_back({.startValue = i == 0 ? 0 : targets[i - 1],
            .endValue = targets[i],
            .specialReward = i + 1 == targets.size(),
            .rewardName = rewards[i]});
    }
}

std::string_view StarRiseManager::rewardsKey() const
{
    return isFTUEMilestones() ? FTUE_REWARDS_KEY : REWARDS_KEY;
}

// The order decides which targets win: those frozen in the profile, then the remote set for the
// ladder in use, then the configuration. An event that is over with nothing frozen goes straight
// to the configuration, so a remote set cannot alter its ladder.
std::vector<int> StarRiseManager::TiersTarget() const
{
    const ProfileStarRise& saved = entry();
    if (!saved.tiersTarget && HasEndDate(saved) && saved.endDate < Clock::utcNow())
        return TiersTargetConfig();
    if (saved.tiersTarget)
        return *saved.tiersTarget;
    if (isFTUEMilestones())
        return m_tiersFTUETargetRemote.value_or(TiersTargetConfig());
    return m_tiersTargetRemote.value_or(TiersTargetConfig());
}

std::vector<int> StarRiseManager::TiersTargetConfig() const
{
    const std::string_view prefix = isFTUEMilestones() ? FTUE_TARGETS_KEY : TARGETS_KEY;
    // A rung without a configured target gets 0.
    std::vector<int> targets(CountOf(rewardsKey()));
    for (size_t i = 0; i < targets.size(); ++i)
        targets[i] = config().GetValue(fmt::format("{}.{}", prefix, i), 0);
    return targets;
}

std::optional<std::vector<int>> StarRiseManager::RemoteDictionaryToArray(
    std::string_view data, std::string_view rewardsKey) const
{
    const std::optional<Json> json = Json::TryParse(data);
    if (!json || !json->isObject())
        return std::nullopt;
    std::vector<int> targets(CountOf(rewardsKey));
    // For 3 rewards the text needs integers under "0", "1" and "2". Further keys are ignored,
    // while one bad entry rejects the whole text.
    for (size_t i = 0; i < targets.size(); ++i) {
        const Json& target = (*json)[std::to_string(i)];
        if (!target.isInteger())
            return std::nullopt;
        targets[i] = target.asInt();
    }
    return targets;
}

void StarRiseManager::LoadRemoteTiersTarget(std::string_view data)
{
    // A text that cannot be read whole would freeze zero targets into the next event, paying at no stars.
    if (auto targets = RemoteDictionaryToArray(data, REWARDS_KEY))
        m_tiersTargetRemote = std::move(targets);
    // A rejected text leaves an earlier remote set in place. While the profile holds frozen
    // targets, the rebuild still uses those.
    InitMilestones();
}

void StarRiseManager::LoadRemoteTiersFTUETarget(std::string_view data)
{
    if (auto targets = RemoteDictionaryToArray(data, FTUE_REWARDS_KEY))
        m_tiersFTUETargetRemote = std::move(targets);
    InitMilestones();
}

// The calendar

std::pair<DateTime, DateTime> StarRiseManager::GetNextStartTime(DateTime now, DayOfWeek day, int startHour)
{
    // Take Monday at 11:00. At 09:00 on a Wednesday today's opening is still ahead, so the search
    // steps back through Tuesday to Monday, whose window lasts until Wednesday 11:00 and is
    // returned. At 12:00 it reaches the same Monday, but that window is over, and the one 7 days
    // later is returned.
    DateTime start = now.date().AddHours(startHour);
    if (now < start)
        start = start.AddDays(-1);
    while (start.dayOfWeek() != day)
        start = start.AddDays(-1);
    if (now >= start && now < start.AddDays(EVENT_DURATION_DAYS))
        return {start, start.AddDays(EVENT_DURATION_DAYS)};
    return {start.AddDays(7), start.AddDays(7 + EVENT_DURATION_DAYS)};
}

std::pair<DateTime, DateTime> StarRiseManager::GetBackToBackWindow(DateTime now)
{
    const double days = (now - FIXED_FIRST_CHALLENGE_END_DATE).totalDays();
    // Dropping the fraction counts the whole windows since the fixed date: 5.25 days after it,
    // 5.25 / 2 = 2.625 gives 2, so the window runs from day 4 to day 6.
    const int64_t windows = TruncateToLong(days / EVENT_DURATION_DAYS);
    DateTime start = FIXED_FIRST_CHALLENGE_END_DATE.AddDays(static_cast<double>(windows * EVENT_DURATION_DAYS));
    DateTime end = start.AddDays(EVENT_DURATION_DAYS);
    if (now >= end) {
        start = end;
        end = start.AddDays(EVENT_DURATION_DAYS);
    }
    return {start, end};
}

std::pair<DateTime, DateTime> StarRiseManager::GetNextEventTiming() const
{
    const DateTime now = Clock::utcNow();
    // The candidate with the earlier start is taken. On Wednesday at 12:00 Monday's is already
    // next week's, so today's wins; on Friday at 12:00 both lie ahead and next Monday's is
    // returned. The result need not hold the present time, which is why IsInsideEventWindow()
    // tests it.
    auto timing = GetNextStartTime(now, DayOfWeek::MONDAY, START_HOUR);
    const auto wednesday = GetNextStartTime(now, DayOfWeek::WEDNESDAY, START_HOUR);
    if (wednesday.first < timing.first)
        timing = wednesday;
    return timing;
}

bool StarRiseManager::IsInsideEventWindow() const
{
    const auto [start, end] = GetNextEventTiming();
    const DateTime now = Clock::utcNow();
    return start <= now && now < end;
}

// Writes to the profile although it is const, because entry() is static and returns a writable
// reference. Only the two dates move; stars and claim flags stay.
void StarRiseManager::ClampDatesToCurrentWindow() const
{
    const DateTime now = Clock::utcNow();
    ProfileStarRise& saved = entry();
    // An ended event has to keep its past end date, or HasEventEnded() would turn false and the
    // leftover rewards would not be handed out. An entry without an event stops here as well.
    if (!Clock::isReady() || saved.endDate <= now)
        return;
    const auto [start, end] = GetNextEventTiming();
    // Nothing changes between windows, and comparing the dates avoids a save on every isActive()
    // call.
    if (now < start || now >= end || (saved.startDate == start && saved.endDate == end))
        return;
    saved.startDate = start;
    saved.endDate = end;
    Profile::Save();
}

// The home panel's chains

bool StarRiseManager::IsGoingToShowPopup() const
{
    // An entry without an event passes the end-date test, so a first event starts the same way as
    // a later one. The twice-weekly mode also waits for an open window, since GetNextEventTiming()
    // could otherwise give a future one.
    return isUnlocked() && isEnabled() && progress().savedLevel >= unlockLevel() && endDate() <= Clock::utcNow()
        && (!isTwoTimesPerWeek() || IsInsideEventWindow());
}

bool StarRiseManager::HandleStartEventPopup()
{
    if (isTwoTimesPerWeek())
        ClampDatesToCurrentWindow();
    if (!IsGoingToShowPopup())
        return false;
    StartNewEvent();
    return true;
}

void StarRiseManager::StartNewEvent()
{
    ProfileStarRise& saved = entry();
    // Reported before the reset, because the report reads the old event's stars, dates and ladder.
    if (HasEndDate(saved))
        ReportEvent("ended", false);
    saved.LightReset();
    const auto [start, end] = isTwoTimesPerWeek() ? GetNextEventTiming() : GetBackToBackWindow(Clock::utcNow());
    saved.startDate = start;
    saved.endDate = end;
    saved.levelWhenStarted = progress().savedLevel;
    // TiersTarget() reads the end date and the starting level, so both are set before it: the
    // level picks the ladder, and a past end date could make it pass over the remote targets.
    saved.tiersTarget = TiersTarget();
    Profile::Save();
    InitMilestones();
    ReportEvent("started", true);
}

bool StarRiseManager::HandleMoveToScreen() const
{
    const ProfileStarRise& saved = entry();
    if (m_milestones.empty() || saved.currentStars == saved.previousStars)
        return false;
    const int top = m_milestones.back().endValue;
    // With a top of 45, going from 40 to 52 gives true; going from 46 to 52 gives false.
    return saved.currentStars >= top && saved.previousStars < top;
}

std::vector<Reward> StarRiseManager::HandleGiveRemainingRewards()
{
    if (isTwoTimesPerWeek())
        ClampDatesToCurrentWindow();
    if (!HasEventEnded() || GetUnclaimedRewardsCount() == 0)
        return {};
    // One draw serves both the grant and the caller, since asking again could give other rewards.
    const std::vector<Reward> rewards = MergeByType(GetUnclaimedRewards());
    // Counts the rungs that the stars did not reach: 31 stars on targets 10, 25 and 45 leave 1.
    int remaining = 0;
    for (const StarRiseMilestone& milestone : m_milestones)
        remaining += currentValue() < milestone.endValue ? 1 : 0;
    // Flags and grant reach the disk together, so a kill before the overlay is tapped loses nothing.
    SaveAsOne([&] {
        entry().rewardsClaimed.fill(true);
        RewardManager::instance().Claim(
            rewards, "remainingStarRiseRewards", Json::Object({{"starRiseRemaining", remaining}}));
    });
    return rewards;
}

// Analytics

void StarRiseManager::ReportEvent(std::string_view action, bool withEndTime) const
{
    ChallengeReport report("starRise");
    // Tiers are reported from 1 upwards, so an empty ladder, with index -1, is reported as 0.
    if (!withEndTime)
        report.Add("starRiseProgress", currentValue()).Add("starRiseTier", GetMilestoneIndex(currentValue()) + 1);
    report.id(startDate()).action(action);
    if (withEndTime)
        report.Add("challengeEndTime", endDate().ToIso8601());
    report.minutesLeft(timeRemaining()).Send();
}

// The action names the tier of the value passed in, while starRiseTier is that of the current
// stars. On targets 10, 25 and 45, a value of 12 with 31 stars gives tiers 2 and 3.
void StarRiseManager::ReportTierEvent(float value) const
{
    ChallengeReport("starRise")
        .Add("starRiseProgress", currentValue())
        .Add("starRiseTier", GetMilestoneIndex(currentValue()) + 1)
        .id(startDate())
        .action(ChallengeReport::tier(GetMilestoneIndex(value) + 1))
        .Add("challengeEndTime", endDate().ToIso8601())
        .minutesLeft(timeRemaining())
        .Send();
}

Json StarRiseManager::GetLevelStartedAnalyticsParams(const Level& level) const
{
    if (level.mode() != Level::Mode::STANDARD || !isActive())
        return {};
    return Json::Object({{"levelStarMultiplier", multiplier()}});
}

Json StarRiseManager::GetLevelEndedAnalyticsParams(const Level& level, bool victory) const
{
    if (level.mode() != Level::Mode::STANDARD || !isActive())
        return {};
    // Held in 64 bits so that the sum cannot overflow before it is clamped. Once the top has been
    // both reached and shown, newly won stars are left out.
    int64_t stars = currentValue();
    // The end is reported before the victory adds the stars.
    if (victory && CanContinueProgressRewards())
        stars += CalculateStarsToAdd(level.stats().starsAwarded);
    const int progress = ClampToInt(stars);
    return Json::Object({{"levelStarMultiplier", multiplier()}, {"starRiseProgress", progress},
        {"starRiseTier", GetMilestoneIndex(progress) + 1}});
}

} // namespace rummage
