/*
 * Runs a timed race of the player against drawn bots, keeping its state in the saved profile
 * entry. TryStartNewRace fills the entry, level events raise or clear the winning streak,
 * RefreshOnline derives the status from the schedule and the saved times, and ResetRace clears the
 * entry for the next race. Bots are not saved: CalculateBots draws them again from the saved start
 * time, target and tier, so those must be set first, and it must run before anything relies on the
 * bots or their earliest finish. Once a race ends, SaveRaceFinishedDetails freezes the scores that
 * GetPlayers then reads back.
 */
#include "features/events/races/noloss/NoLossRaceManager.h"

#include "analytics/AnalyticsManager.h"
#include "app/strings/StringManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "engine/values/Json.h"
#include "features/events/common/Bots.h"
#include "features/events/common/WeeklySchedule.h"
#include "features/teams/TeamsManager.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/events/ProfileRaces.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

constexpr std::string_view BOT_NAMES = "JSON/RaceNames.json";
/// Further apart than this, two window starts belong to different events.
constexpr TimeSpan SAME_EVENT = TimeSpan::FromDays(1.1);

// A missing or unreadable file gives an empty list and a log entry rather than a failure.
std::vector<std::string> LoadNames()
{
    const std::optional<Json> list = Json::TryParse(Assets::Read(BOT_NAMES).value_or(""));
    std::vector<std::string> names;
    for (const Json& name : list ? list->items() : std::span<const Json>())
        names.push_back(name.asString());
    if (names.empty())
        Log::Error("[NoLossRace] {} holds no names", BOT_NAMES);
    return names;
}

// A negative span counts as zero, and halves go to the even minute: 2.5 gives 2.
int WholeMinutes(TimeSpan span)
{
    return ClampToInt(RoundHalfEven(std::max(span, TimeSpan::ZERO).totalMinutes()));
}

/// "bot1" and on, in the bots' order, to what `value` gives of each, as the text of a JSON object.
template <class Value>
std::string ByBot(const std::vector<NoLossRaceBot>& bots, Value value)
{
    Json object = Json::Object();
    for (size_t i = 0; i < bots.size(); ++i)
        object.Set(fmt::format("bot{}", i + 1), value(bots[i]));
    return object.Dump();
}

} // namespace

NoLossRaceManager::NoLossRaceManager() : TimedFeatureManager("noLossRace") { }

ProfileNoLossRace& NoLossRaceManager::entry()
{
    return Profile::instance().noLossRace();
}

void NoLossRaceManager::Init()
{
    // Tier data and names come before StartStatus, since a refresh may already draw bots from
    // them.
    m_botsByTierData = NoLoseRaceTierData::Load();
    m_botNames = LoadNames();
    StartStatus();
    // A flag still set at startup means the previous run ended in the middle of a level, which
    // costs the streak like any loss.
    if (entry().isLevelStarted)
        OnLevelLost();
    Level::OnStarted.Subscribe(this, &NoLossRaceManager::OnLevelStarted);
    Level::OnVictory.Subscribe(this, &NoLossRaceManager::OnLevelVictory);
    ListenForChanges();
    m_initialized = true;
}

// The event

int NoLossRaceManager::eventStartHour() const
{
    // A configured hour outside the day is pulled to its nearest end, so 30 becomes 23.
    constexpr int LAST_HOUR = 23;
    return std::clamp(Config::instance().GetValue(Key("startHour"), 0), 0, LAST_HOUR);
}

DateTime NoLossRaceManager::GetNextEventStartTime() const
{
    if (!isOnline())
        return DateTime::MIN;
    // While a window is running this gives that window's own start, so callers still have to
    // compare it with the present time.
    const WeeklySchedule schedule{DayOfWeek::FRIDAY, eventStartHour(), EVENT_DURATION};
    return schedule.CurrentOrNext(Clock::utcNow()).startTime;
}

DateTime NoLossRaceManager::GetMainEventEndTime() const
{
    // An unknown start stays unknown; adding the duration to MIN would turn it into an ordinary
    // date.
    return m_cachedEventStartTime == DateTime::MIN ? DateTime::MIN : m_cachedEventStartTime + EVENT_DURATION;
}

// A pending event counts down to the close of its window, a running race to its own saved end.
// Neither goes below zero if the refresh comes late.
TimeSpan NoLossRaceManager::timeLeft() const
{
    const DateTime now = Clock::utcNow();
    switch (status()) {
    case Status::PENDING: return std::max(GetMainEventEndTime() - now, TimeSpan::ZERO);
    case Status::ACTIVE: return std::max(entry().endTime - now, TimeSpan::ZERO);
    default: return TimeSpan::ZERO;
    }
}

std::optional<DateTime> NoLossRaceManager::GetActiveRaceWillLostTime() const
{
    if (status() != Status::ACTIVE || m_firstBotFinishTime == DateTime::MIN)
        return std::nullopt;
    // The race is lost at whichever comes first: with a bot due at 14:00 and the end at 18:00,
    // this gives 14:00.
    return std::min(m_firstBotFinishTime, entry().endTime);
}

bool NoLossRaceManager::shouldShowButtonLocked()
{
    if (status() != Status::LOCKED)
        return false;
    // The schedule can't be asked offline, so the last answer worked out online is repeated.
    if (!isOnline())
        return m_shouldShowButtonLockedBeforeOffline;
    const DateTime start = GetNextEventStartTime();
    const DateTime now = Clock::utcNow();
    m_shouldShowButtonLockedBeforeOffline = start != DateTime::MIN && start <= now && now < start + EVENT_DURATION;
    return m_shouldShowButtonLockedBeforeOffline;
}

// Tiers and prizes

std::vector<int> NoLossRaceManager::tiersTarget() const
{
    return Config::instance().GetArray<int>(Key("tiersTarget"));
}

// The configured cap may hide tiers but can't add any: 10 targets with a cap of 8 give 8 tiers.
// Without the cap setting there are none.
int NoLossRaceManager::GetNumOfTiers() const
{
    return std::min(Count(tiersTarget()), Config::instance().GetValue(Key("maxActiveTier"), 0));
}

// An index beyond the list takes the nearest target, and an empty list gives 0.
int NoLossRaceManager::GetTarget(int tierIdx) const
{
    const std::vector<int> targets = tiersTarget();
    return targets.empty() ? 0 : targets[static_cast<size_t>(std::clamp(tierIdx, 0, Count(targets) - 1))];
}

// Tables are numbered from 1, so index 0 reads noLossRaceTier1. The eighth tier has a table of its
// own for when it is the last active one; with more tiers active, or without that table, it uses
// the ordinary noLossRaceTier8.
std::vector<Reward> NoLossRaceManager::GetRewards(int tierIdx) const
{
    constexpr int FINAL_TIER = 7;
    constexpr std::string_view FINAL_TABLE = "noLossRaceTier8AsFinal";
    const RewardManager& rewards = RewardManager::instance();
    if (tierIdx == FINAL_TIER && GetNumOfTiers() == FINAL_TIER + 1 && rewards.HasTable(FINAL_TABLE))
        return rewards.GetRewards(FINAL_TABLE, true);
    return rewards.GetRewards(fmt::format("noLossRaceTier{}", int64_t{tierIdx} + 1), true);
}

// Compares by distance rather than equality, so moving the start hour doesn't make a new event: a
// start shifted by 10 hours is the same event, one a week away is another. Before the schedule is
// known the answer is no.
bool NoLossRaceManager::IsFirstRaceInEvent() const
{
    const DateTime last = entry().lastEventStartTime;
    if (m_cachedEventStartTime == DateTime::MIN)
        return false;
    if (last == DateTime::MIN)
        return true;
    const TimeSpan apart = last - m_cachedEventStartTime;
    return std::max(apart, -apart) > SAME_EVENT;
}

int NoLossRaceManager::unlimitedLivesForRace() const
{
    return IsFirstRaceInEvent() ? Config::instance().GetValue(Key("unlimitedLives"), 0) : 0;
}

// Status

bool NoLossRaceManager::hasRace() const
{
    return entry().startTime != DateTime::MIN;
}

bool NoLossRaceManager::isUserWin() const
{
    return status() == Status::OVER && entry().isUserWin;
}

// The player's full streak, the end time, the first bot's finish or a saved finish each end the
// race. Ask only when a race exists: a cleared entry has 0 wins and a target of 0, which reads as
// over. The bot check takes part only after CalculateBots has set the time.
bool NoLossRaceManager::IsOver() const
{
    if (!isOnline())
        return false;
    const ProfileNoLossRace& saved = entry();
    const DateTime now = Clock::utcNow();
    return saved.consecutiveWins >= saved.target || now >= saved.endTime
        || (m_firstBotFinishTime != DateTime::MIN && now >= m_firstBotFinishTime)
        || saved.raceFinishedTime != DateTime::MIN;
}

bool NoLossRaceManager::IsIntroPopupState() const
{
    return status() == Status::PENDING && IsFirstRaceInEvent();
}

bool NoLossRaceManager::IsGoingToShowStartPopup() const
{
    return status() == Status::PENDING
        && (entry().shouldShowStartPopup || entry().lastStartPopupShown == DateTime::MIN);
}

// Marks the popup as shown at the moment it is granted, so a repeated call returns false until
// shouldShowStartPopup is set again.
bool NoLossRaceManager::HandleStartPopup()
{
    if (!IsGoingToShowStartPopup())
        return false;
    ProfileNoLossRace& saved = entry();
    // A new event starts from the first tier, whatever tier the last one reached.
    if (IsFirstRaceInEvent())
        saved.tieridx = saved.attempsInCurrentTier = 0;
    saved.lastStartPopupShown = Clock::utcNow();
    saved.shouldShowStartPopup = false;
    Profile::Save();
    return true;
}

// Tells when the clock has overtaken the status: a window has opened, a pending window has closed
// or now lies ahead, or a running race has ended. An ended race stays as it is until it is reset.
bool NoLossRaceManager::isRefreshDue() const
{
    const DateTime now = Clock::utcNow();
    switch (status()) {
    case Status::NON_ACTIVE: return now > m_cachedEventStartTime;
    case Status::PENDING: return now > GetMainEventEndTime() || now < m_cachedEventStartTime;
    case Status::ACTIVE: return IsOver();
    default: return false;
    }
}

// Locking discards the whole entry, not just the race fields, and writes the save only if there
// was a race to drop.
void NoLossRaceManager::Lock()
{
    if (hasRace()) {
        entry().Reset();
        Profile::Save();
    }
    SetStatus(Status::LOCKED);
}

void NoLossRaceManager::RefreshOnline(bool /*force*/)
{
    const Status previous = status();
    // Must come first: GetMainEventEndTime works from this cached start.
    m_cachedEventStartTime = GetNextEventStartTime();
    if (!hasRace()) {
        const DateTime now = Clock::utcNow();
        const bool isOpen = m_cachedEventStartTime <= now && now < GetMainEventEndTime();
        return SetStatus(isOpen ? Status::PENDING : Status::NON_ACTIVE);
    }
    const bool isOver = entry().raceFinishedTime != DateTime::MIN || IsOver();
    // An ending noticed here is recorded once. The bots are drawn before that, because their
    // scores go into the saved results and their earliest finish may decide the finish time.
    if (isOver && entry().raceFinishedTime == DateTime::MIN) {
        CalculateBots();
        SaveRaceFinishedDetails(finishOfOverRace());
    }
    SetStatus(isOver ? Status::OVER : Status::ACTIVE);
    // Bots are drawn again only when the status changes. After a restart this is where a running
    // race first learns when a bot finishes, which IsOver then takes into account.
    if (status() != previous) {
        CalculateBots();
        GetUserRank(true);
    }
}

void NoLossRaceManager::OnProfileRestored(bool success)
{
    // The restored race may be another: its bots and their finish are worked out again.
    m_bots.clear();
    m_firstBotFinishTime = DateTime::MIN;
    TimedFeatureManager::OnProfileRestored(success);
}

// Races

bool NoLossRaceManager::TryStartNewRace()
{
    if (!isOnline())
        return false;
    // Whole seconds, as the save keeps it: the bots are seeded from it, and must be the same after a restart.
    const int64_t ticks = Clock::utcNow().ticks();
    const DateTime now = DateTime::FromTicks(ticks - ticks % TimeSpan::TICKS_PER_SECOND);
    const DateTime eventStart = GetNextEventStartTime();
    if (eventStart == DateTime::MIN || now < eventStart || now >= eventStart + EVENT_DURATION)
        return false;
    ProfileNoLossRace& saved = entry();
    const bool isNewEvent = saved.lastEventStartTime != eventStart;
    // Worked out before anything is written, so a refused start leaves the entry untouched.
    const int tier = isNewEvent ? 0 : saved.tieridx;
    const int64_t dataTier = std::clamp<int64_t>(tier, 0, Count(m_botsByTierData) - 1);
    // A race without targets or usable bot data could not be played, so it is refused and logged.
    if (tiersTarget().empty() || m_botsByTierData.empty() || !m_botsByTierData[size_t(dataTier)].isUsable()) {
        Log::Error("[NoLossRace] no race without \"{}\" and the bots of tier {}", Key("tiersTarget"), tier + 1);
        return false;
    }
    m_firstBotFinishTime = DateTime::MIN;
    if (isNewEvent)
        saved.tieridx = saved.attempsInCurrentTier = 0;
    saved.lastProgressShown.clear();
    saved.finalResults.clear();
    saved.lastEventStartTime = eventStart;
    saved.raceFinishedTime = DateTime::MIN;
    saved.startTime = now;
    saved.consecutiveWins = 0;
    saved.isUserWin = saved.isLevelStarted = false;
    // Read after the tier has been reset, so a new event gets the first tier's target.
    saved.target = GetTarget(saved.tieridx);
    // The race ends with the event, not a full duration after its own start: one begun a day late
    // has a day less.
    saved.endTime = eventStart + EVENT_DURATION;
    CountOne(saved.attempsInCurrentTier);
    Profile::Save();
    // Needs the start time, target and tier set above, and must precede the report, which lists
    // the bots.
    CalculateBots();
    Report("started", -1, 0, -1);
    // The status isn't touched here; RefreshOnline makes it ACTIVE once it finds the saved start
    // time.
    return true;
}

// Clears the race but keeps lastEventStartTime, by which a further race in the same event is
// recognised.
void NoLossRaceManager::ResetRace(bool isUserWin)
{
    ProfileNoLossRace& saved = entry();
    saved.startTime = saved.endTime = saved.raceFinishedTime = DateTime::MIN;
    saved.finalResults.clear();
    saved.lastProgressShown.clear();
    saved.isUserWin = saved.isLevelStarted = false;
    saved.consecutiveWins = saved.finalRank = saved.target = 0;
    const int lastTier = GetNumOfTiers() - 1;
    const int64_t tier = int64_t{saved.tieridx} + (isUserWin ? 1 : 0);
    // A win moves one tier up but not past the last: with 3 tiers, index 2 stays 2. The outer
    // limit of 0 covers a configuration without tiers, where the last index is -1. A loss keeps
    // the tier unless the cap has since dropped below it.
    saved.tieridx = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(lastTier, tier)));
    if (isUserWin)
        saved.attempsInCurrentTier = 0;
    Profile::Save();
}

// Dates the end by its cause rather than by when it was noticed: a race that a bot won overnight
// gets the bot's finish time. A win by the player is noticed as it happens, so the present time
// serves.
DateTime NoLossRaceManager::finishOfOverRace() const
{
    const ProfileNoLossRace& saved = entry();
    if (saved.consecutiveWins >= saved.target)
        return Clock::utcNow();
    if (m_firstBotFinishTime != DateTime::MIN && m_firstBotFinishTime < saved.endTime)
        return m_firstBotFinishTime;
    return saved.endTime;
}

void NoLossRaceManager::SaveRaceFinishedDetails(DateTime finishTime)
{
    ProfileNoLossRace& saved = entry();
    // The first recorded finish stands; later calls neither change the results nor report the race
    // again.
    if (saved.raceFinishedTime != DateTime::MIN)
        return;
    saved.isLevelStarted = false;
    // Set before GetPlayers is called, so that the bots are scored at the finish and not at the
    // present moment. The old results are cleared for the same reason, as GetPlayers would prefer
    // them to fresh scores.
    saved.raceFinishedTime = finishTime;
    saved.finalResults.clear();
    // The order matters: GetPlayers puts the player first, then the bots, and later reads bot i
    // back from entry i + 1.
    for (const NoLossRacePlayer& player : GetPlayers())
        saved.finalResults.push_back(player.score);
    saved.isUserWin = saved.consecutiveWins >= saved.target;
    saved.finalRank = GetUserRankInternal();
    Profile::Save();
    Report("ended", ClampToInt(int64_t{saved.finalRank} + 1), saved.consecutiveWins,
        WholeMinutes(finishTime - saved.startTime));
    // Listeners get the tier counted from 1 but the rank counted from 0.
    OnCompleted.Raise(ClampToInt(int64_t{saved.tieridx} + 1), saved.consecutiveWins, saved.finalRank, finishTime);
}

void NoLossRaceManager::OnLevelStarted(const Level& level)
{
    if (level.mode() != LevelMode::STANDARD)
        return;
    // A race under way still counts while offline, so leaving such a level unfinished costs the
    // streak too.
    const bool isOfflineInRace = status() == Status::OFFLINE && hasRace() && entry().raceFinishedTime == DateTime::MIN;
    entry().isLevelStarted = status() == Status::ACTIVE || isOfflineInRace;
    Profile::Save();
    m_isCollectedOnLastLevel = false;
}

void NoLossRaceManager::OnLevelVictory(const Level& level)
{
    if (level.mode() != LevelMode::STANDARD)
        return;
    // The race may have ended during the level; refreshing first keeps a late win from being added
    // to it.
    RefreshStatus();
    ProfileNoLossRace& saved = entry();
    if (status() == Status::ACTIVE && isOnline()) {
        m_isCollectedOnLastLevel = true;
        CountOne(saved.consecutiveWins);
        if (saved.consecutiveWins >= saved.target) {
            // Brings the bots up to date before their scores are frozen. The draw is seeded, so
            // the racers stay the same.
            CalculateBots();
            SaveRaceFinishedDetails(Clock::utcNow());
        }
    } else if (!saved.isLevelStarted) {
        return;
    }
    saved.isLevelStarted = false;
    Profile::Save();
}

// Counts only for a level marked as started, so a second call changes nothing. The race itself
// goes on: a streak of 5 drops to 0 and can be built up again before the end.
void NoLossRaceManager::OnLevelLost()
{
    ProfileNoLossRace& saved = entry();
    if (!saved.isLevelStarted)
        return;
    saved.isLevelStarted = false;
    saved.consecutiveWins = 0;
    Profile::Save();
}

// Racers

void NoLossRaceManager::CalculateBots()
{
    // Rebuilds the bots from saved values alone, so the same race gets the same field after a
    // restart as long as the configuration and data are unchanged.
    const ProfileNoLossRace& saved = entry();
    m_bots.clear();
    m_firstBotFinishTime = DateTime::MIN;
    if (m_botsByTierData.empty())
        return;
    // A tier beyond the data uses the last tier's bots, while the speed setting below is still
    // looked up by the saved tier.
    const int tier = std::clamp(saved.tieridx, 0, Count(m_botsByTierData) - 1);
    const std::string speedKey = Key(fmt::format("botsDurationMultiplierTier{}", int64_t{saved.tieridx} + 1));
    const NoLossRaceBot::Field field{.target = saved.target,
        .tierIdx = tier,
        .durationMultiplier = std::clamp(Config::instance().GetValue(speedKey, 1.f), 0.1f, 100.f)};
    // The start time is the seed, which is why TryStartNewRace trims it to whole seconds.
    Random random = Bots::SeededFor(saved.startTime);
    m_bots = NoLossRaceBot::Draw(random, m_botsByTierData[size_t(tier)], field, m_botNames, NUM_OF_BOTS);
    // The bot with the shortest total duration sets the time at which the race is lost: with 300,
    // 420 and 510 minutes and a start at 10:00, that is 15:00. With no bots the time stays MIN,
    // meaning no such limit.
    const auto first = std::ranges::min_element(m_bots, {}, &NoLossRaceBot::GetFinalDuration);
    if (first != m_bots.end())
        m_firstBotFinishTime = saved.startTime.AddMinutes(first->GetFinalDuration());
}

// While the race runs, bots are scored at the present time; after it, at the moment it ended, so
// their scores stop growing. A recorded finish comes before the other two.
DateTime NoLossRaceManager::GetTimeForBotsCalc() const
{
    if (!IsOver())
        return Clock::utcNow();
    const ProfileNoLossRace& saved = entry();
    if (saved.raceFinishedTime != DateTime::MIN)
        return saved.raceFinishedTime;
    if (m_firstBotFinishTime != DateTime::MIN && m_firstBotFinishTime < saved.endTime)
        return m_firstBotFinishTime;
    return saved.endTime;
}

std::vector<NoLossRacePlayer> NoLossRaceManager::GetPlayers() const
{
    // Offline there are no racers at all, and callers must cope with an empty list.
    if (!isOnline())
        return {};
    const ProfileNoLossRace& saved = entry();
    std::vector<NoLossRacePlayer> players;
    NoLossRacePlayer& user = players.emplace_back();
    user.name = StringManager::GetString("noLossRaceEventScreenUserName");
    user.score = saved.consecutiveWins;
    user.isUser = true;
    user.avatarId = Profile::instance().server().avatarId();
    user.inTeam = TeamsManager::teamId() != 0;
    if (user.inTeam && TeamsManager::IsAlive())
        user.badge = TeamsManager::instance().myTeamDetails().badge;
    const DateTime scoredAt = GetTimeForBotsCalc();
    for (size_t i = 0; i < m_bots.size(); ++i) {
        const NoLossRaceBot& bot = m_bots[i];
        NoLossRacePlayer& racer = players.emplace_back();
        racer.name = bot.name;
        racer.badge = bot.badge;
        racer.inTeam = bot.inTeam;
        // Entry 0 is the player's, so results of 10, 7 and 4 give 7 to the first bot and 4 to the
        // second. Without a saved entry the score is worked out from the time.
        const bool isFrozen = saved.finalResults.size() > i + 1;
        racer.score = isFrozen ? saved.finalResults[i + 1] : bot.GetScore(saved.startTime, scoredAt);
    }
    // Ranked on a copy, so that the racers stay in their order: the player, then the bots.
    std::vector<StandingsRow> ranked(players.begin(), players.end());
    RankRows(ranked);
    std::vector<bool> isPlaced(ranked.size());
    for (NoLossRacePlayer& player : players) {
        for (size_t j = 0; j < ranked.size(); ++j) {
            const StandingsRow& row = ranked[j];
            // Racers are matched by value, and two may share a name and score; marking a row as
            // taken gives each its own.
            if (!isPlaced[j] && row.isUser == player.isUser && row.name == player.name && row.score == player.score) {
                player.rank = row.rank;
                isPlaced[j] = true;
                break;
            }
        }
    }
    return players;
}

int NoLossRaceManager::GetUserRankInternal() const
{
    const std::vector<NoLossRacePlayer> players = GetPlayers();
    // The player is first in the list whatever the rank; -1 means that there is no list.
    return players.empty() ? -1 : players.front().rank;
}

// Ranks count from 0. A finished race answers from the save, a running one through a cache that
// `force` renews, and other states give 0, which looks the same as first place.
int NoLossRaceManager::GetUserRank(bool force) const
{
    if (status() == Status::OVER)
        return entry().finalRank;
    if (status() != Status::ACTIVE)
        return 0;
    return m_rank.Get(force, [this] { return GetUserRankInternal(); });
}

int NoLossRaceManager::GetNumOfBotsToHide() const
{
    // Seeded from the race's start, so the same race hides the same number at each call. Both
    // halves of the ticks are mixed in, because the seed holds only 32 bits.
    const auto ticks = static_cast<uint64_t>(entry().startTime.ticks());
    Random random(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
    return random.Next(MAX_HIDEN_BOTS + 1);
}

// Analytics

void NoLossRaceManager::Report(std::string_view action, int result, int progress, int minutes) const
{
    // Tiers and bot hardness are sent counted from 1. A starting race has no place or duration yet
    // and passes -1 for both.
    const ProfileNoLossRace& saved = entry();
    AnalyticsManager::ReportEvent("race",
        Json::Object({{"raceName", "noLossRace"}, {"raceAction", std::string(action)},
            {"raceId", saved.startTime.ToString("yyyyMMddHHmm")}, {"raceTier", ClampToInt(int64_t{saved.tieridx} + 1)},
            {"raceResult", result}, {"userRaceProgress", progress}, {"raceTime", minutes},
            {"raceStart", saved.startTime.ToIso8601()}, {"raceTarget", saved.target},
            {"raceTierAttempts", saved.attempsInCurrentTier}, {"eventEndTime", saved.endTime.ToString("yyyyMMdd")},
            {"raceBotsRestart", ByBot(m_bots, [](const NoLossRaceBot& bot) { return bot.numOfLosses(); })},
            {"raceBots", ByBot(m_bots, [](const NoLossRaceBot& bot) { return bot.hardnessIdx + 1; })},
            {"raceBotsProgressTime", ByBot(m_bots, [](const NoLossRaceBot& bot) {
                 return ClampToInt(RoundHalfEven(bot.durationWithoutLosses));
             })}}));
}

Json NoLossRaceManager::GetLevelStartedAnalyticsParams(const Level& level) const
{
    if (level.mode() != LevelMode::STANDARD || status() != Status::ACTIVE)
        return {};
    const ProfileNoLossRace& saved = entry();
    // The rank is worked out afresh, since the cached one may predate the bots' latest progress,
    // and is sent counted from 1.
    return Json::Object({{"userRaceProgress", saved.consecutiveWins}, {"raceTarget", saved.target},
        {"raceTier", ClampToInt(int64_t{saved.tieridx} + 1)},
        {"raceResult", ClampToInt(int64_t{GetUserRank(true)} + 1)}});
}

Json NoLossRaceManager::GetLevelEndedAnalyticsParams(const Level& level, bool /*victory*/) const
{
    if (level.mode() != LevelMode::STANDARD || status() != Status::ACTIVE)
        return {};
    const ProfileNoLossRace& saved = entry();
    // The win about to be counted is already in the progress.
    return Json::Object({{"userRaceProgress", ClampToInt(int64_t{saved.consecutiveWins} + 1)},
        {"raceTarget", saved.target}, {"raceTier", ClampToInt(int64_t{saved.tieridx} + 1)}});
}

} // namespace rummage
