/*
 * Runs one tournament from its opening to the claim, by fitting the save entry to the clock. When
 * isRefreshDue finds that the status no longer holds, RefreshOnline starts, locks, continues or
 * ends the saved tournament and rebuilds the bots, which live only in memory. A victory adds to
 * the saved score, and a first one made online also sets the join time on which the bots' scores
 * depend. The leaderboard is worked out on demand from that score and those bots. At the end the
 * rank is stored once, the claim clears the dates, and the next start uses that rank to move the
 * league.
 */
#include "features/events/tournaments/TournamentManager.h"

#include "analytics/AnalyticsManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileTournaments.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {

void TournamentManager::Init()
{
    StartStatus();
    Level::OnVictory.Subscribe(this, &TournamentManager::OnVictory);
    ListenForChanges();
    m_initialized = true;
}

// Configuration and schedule

TimeSpan TournamentManager::closingTime() const
{
    return TimeSpan::FromHours(Config::instance().GetValue(Key("hoursBeforeEnd"), 0));
}

TimingData TournamentManager::WeeklyWindow(DayOfWeek day, DateTime now) const
{
    constexpr int HOURS_PER_WEEK = 7 * 24;
    // The remainder keeps the offset within one week: 170 hours becomes 2.
    const int startHour = Config::instance().GetValue(Key("startHour"), 0) % HOURS_PER_WEEK;
    return WeeklySchedule{day, startHour, TimeSpan::FromHours(HOURS_DURATION)}.CurrentOrNext(now);
}

TimingData TournamentManager::GetNextEventTiming() const
{
    return isOnline() ? WindowAt(Clock::utcNow()) : TimingData();
}

TimingData TournamentManager::savedWindow() const
{
    // These dates are copied at the start and kept, so a later change of the configured schedule
    // does not move a tournament that is already running.
    return {entry().startTime, entry().endTime};
}

bool TournamentManager::isInLastXHoursOfEvent() const
{
    // Only a score of 0 shuts the player out. With four closing hours and an end at 20:00 that
    // begins at 16:00, while a player who has scored plays on to the end.
    return entry().score == 0 && TimingData{entry().xHoursBeforeEndTime, entry().endTime}.Contains(Clock::utcNow());
}

bool TournamentManager::hasEndedWithScore() const
{
    return entry().score > 0 && Clock::utcNow() > entry().endTime;
}

bool TournamentManager::shouldShowButtonLocked() const
{
    if (status() != Status::LOCKED || !isOnline())
        return false;
    const TimingData window = GetNextEventTiming();
    // The window is cut short by the closing hours, because a player who unlocked the feature in
    // them could no longer join.
    return TimingData{window.startTime, window.endTime - closingTime()}.Contains(Clock::utcNow());
}

TimeSpan TournamentManager::timeRemaining() const
{
    // The clock can pass the end before the status is refreshed, so an ACTIVE tournament may have
    // a negative difference, which is shown as zero.
    return status() == Status::ACTIVE ? std::max(TimeSpan::ZERO, entry().endTime - Clock::utcNow()) : TimeSpan::ZERO;
}

std::optional<TimeSpan> TournamentManager::timeLeft() const
{
    return status() == Status::ACTIVE ? std::optional(timeRemaining()) : std::nullopt;
}

// Status

bool TournamentManager::isRefreshDue() const
{
    const DateTime now = Clock::utcNow();
    switch (status()) {
    case Status::LOCKED: return false;
    case Status::FORCE_LOCKED: return now > entry().endTime;
    // StartTournamentIfOpen stores that start whenever it finds no open window.
    case Status::NO_EVENT_AVAILABLE: return now > m_nextEventStart || hasEndedWithScore();
    case Status::ACTIVE: return now > entry().endTime || isInLastXHoursOfEvent();
    // This holds if the clock has gone back to before the end; RefreshOnline then makes the
    // tournament ACTIVE again.
    case Status::OVER: return now < entry().endTime;
    case Status::OFFLINE: return true;
    }
    return false;
}

void TournamentManager::Lock()
{
    entry().Reset();
    SetStatus(Status::LOCKED);
    Profile::Save();
}

void TournamentManager::RefreshOnline(bool /*force*/)
{
    // An end at DateTime::MIN means that no tournament is saved. The closing hours are tested
    // before the ordinary running case, since near the end a score of 0 satisfies both.
    if (entry().endTime == DateTime::MIN) {
        StartTournamentIfOpen();
    } else if (isInLastXHoursOfEvent()) {
        SetStatus(Status::FORCE_LOCKED);
    } else if (Clock::utcNow() <= entry().endTime) {
        CalculateBots();
        SetStatus(Status::ACTIVE);
    } else if (hasEndedWithScore()) {
        // The bots come first, because FixFinalRank ranks the player against them.
        CalculateBots();
        FixFinalRank();
        SetStatus(Status::OVER);
    } else {
        // Ended without a score. The final rank has been -1 since CalculateLeague ran at the
        // start, so the league will not move. The report must come before ForgetTournament, which
        // clears the start date that it sends as the ID.
        ClearProgress();
        Report("ended");
        ForgetTournament();
        StartTournamentIfOpen();
    }
    Profile::Save();
}

// Starting and ending

void TournamentManager::ResetTournament()
{
    ForgetTournament();
    Profile::Save();
}

bool TournamentManager::TryStartsNewTournament()
{
    // Tested here first because StartTournamentIfOpen would set NO_EVENT_AVAILABLE outside a
    // window, where this method must change nothing.
    if (!GetNextEventTiming().Contains(Clock::utcNow()))
        return false;
    StartTournamentIfOpen();
    Profile::Save();
    return true;
}

void TournamentManager::StartTournamentIfOpen()
{
    const TimingData window = GetNextEventTiming();
    if (!window.Contains(Clock::utcNow())) {
        m_nextEventStart = window.startTime;
        return SetStatus(Status::NO_EVENT_AVAILABLE);
    }
    ClearProgress();
    // The league and the dates must both be settled before CalculateBots: the league picks the
    // strength of the bots, and the window seeds their draw.
    CalculateLeague();
    ProfileTournament& saved = entry();
    // Until the first win the player counts as having joined at the start, which is join time
    // group 3, so the bots head for their full scores.
    saved.startTime = saved.playerJoinTime = window.startTime;
    saved.endTime = window.endTime;
    saved.xHoursBeforeEndTime = window.endTime - closingTime();
    Report("started");
    CalculateBots();
    SetStatus(Status::ACTIVE);
}

void TournamentManager::CalculateLeague()
{
    ProfileTournament& saved = entry();
    // Taking the rank and leaving -1 makes each final rank move the league no more than once.
    const int rank = std::exchange(saved.finalRank, -1);
    if (rank < 0)
        return;
    // Ranks 0 to 14 move up, 15 to 25 stay, and 26 onwards move down. The 64-bit type keeps the
    // sum below from overflowing, and the clamp leaves a winner in the top league, 4, where they
    // are.
    const int64_t move = rank < LEAGUE_PROMOTION_RANK_THRESHOLD ? 1 : rank >= LEAGUE_DEMOTION_RANK_THRESHOLD ? -1 : 0;
    saved.league = std::clamp(ClampToInt(saved.league + move), 0, MAX_LEAGUES - 1);
}

void TournamentManager::FixFinalRank()
{
    ProfileTournament& saved = entry();
    // RefreshOnline comes here on every refresh after a scored end, so the flag lets the rank, the
    // report and the event through only once.
    if (std::exchange(saved.readyToClaim, true))
        return;
    // The clock is past the end, so each bot stands at its target, and the rank does not depend on
    // how late this runs.
    saved.finalRank = CalculateUserRank();
    saved.finalScore = saved.score;
    const int finalRank = ClampToInt(int64_t{saved.finalRank} + 1);
    Report("ended", Json::Object({{"tournamentProgress", saved.score}, {"finalRank", finalRank}}));
    OnCompleted.Raise(ClampToInt(int64_t{saved.league} + 1), saved.score, finalRank);
}

void TournamentManager::ClaimRankReward(const std::vector<Reward>& rewards)
{
    // The place belongs to the rules and not to the save entry, so the pointer outlives the
    // clearing below. Clearing before the grant means that a save made while granting already
    // holds the cleared entry.
    const RankReward* place = GetRankReward(entry().finalRank);
    ForgetTournament();
    if (place)
        RewardManager::instance().Claim(rewards, std::string(place->table));
    Profile::Save();
    RefreshStatus();
}

// The league, the final rank and showedPopupForFirstUnlocked are left alone, since they carry over
// from one tournament to the next.
void TournamentManager::ClearProgress()
{
    ProfileTournament& saved = entry();
    saved.score = saved.firstRankBotFinalScore = saved.userJoinTimeGroup = 0;
    saved.readyToClaim = saved.showedPopupForFirstWin = false;
}

void TournamentManager::ForgetTournament()
{
    // The final rank stays, to move the league when the next tournament starts.
    ClearProgress();
    ProfileTournament& saved = entry();
    saved.startTime = saved.endTime = saved.xHoursBeforeEndTime = saved.playerJoinTime = DateTime::MIN;
}

// Scoring

bool TournamentManager::countsWins() const
{
    return status() == Status::ACTIVE && entry().showedPopupForFirstUnlocked;
}

void TournamentManager::OnVictory(const Level& level)
{
    if (!countsWins())
        return;
    // Decided before the score is added, because a score of 0 is what marks the first win. The
    // report waits until the end, so that it carries the time group and the target that Join
    // stores.
    const bool joins = entry().score == 0 && isOnline();
    if (joins)
        Join();
    const int amount = ScoreOf(level);
    entry().score = ClampToInt(int64_t{entry().score} + amount);
    Profile::Save();
    OnScored(amount);
    if (joins)
        Report("joined");
}

void TournamentManager::Join()
{
    ProfileTournament& saved = entry();
    saved.playerJoinTime = Clock::utcNow();
    // For example, joining 20 hours into a 48-hour window leaves 3 * 28 / 48 = 1.75 thirds, which
    // rounds up to group 2.
    saved.userJoinTimeGroup = TournamentBot::JoinTimeGroup(savedWindow(), saved.playerJoinTime);
    const auto best = std::ranges::max_element(m_bots, {}, &TournamentBot::finalScore);
    // Asked for at the end time, the strongest bot gives the score it will finish with: in group 2
    // a final score of 900 becomes 600. Without bots the target stays 0.
    if (best != m_bots.end())
        saved.firstRankBotFinalScore = best->GetScore(savedWindow(), saved.endTime, saved.playerJoinTime);
}

// Standings

void TournamentManager::CalculateBots()
{
    const Config& config = Config::instance();
    const int league = std::clamp(entry().league, 0, MAX_LEAGUES - 1);
    // Leagues count from 0 but their keys from 1, so league 0 reads "leagueStars1". A missing key
    // gives 0 stars, and each bot then ends on the least final score, 1.
    const int leagueStars = config.GetValue(Key(fmt::format("leagueStars{}", int64_t{league} + 1)), 0);
    m_bots = TournamentBot::Generate(m_rules.bots, savedWindow(), config.GetValue(Key("botCount"), 0), leagueStars);
}

std::vector<StandingsRow> TournamentManager::GetPlayers() const
{
    if (!isOnline())
        return {};
    const ProfileServer& account = Profile::instance().server();
    std::vector<StandingsRow> players{
        {.name = account.nickname, .score = entry().score, .isUser = true, .avatarId = account.avatarId()}};
    const DateTime now = Clock::utcNow();
    for (const TournamentBot& bot : m_bots) {
        // A bot scores 0 until its start interval has passed, and is left off the board until
        // then. The player's row is there even with a score of 0.
        if (const int score = bot.GetScore(savedWindow(), now, entry().playerJoinTime); score > 0)
            players.push_back({.name = bot.name, .score = score, .avatarId = bot.avatarId});
    }
    RankRows(players);
    for (StandingsRow& player : players) {
        player.keepsPrizeContainer = m_rules.unprizedRowsKeepContainer;
        if (const RankReward* place = GetRankReward(player.rank)) {
            player.prizeTable = place->table;
            player.prizePart = place->partsName;
        }
    }
    return players;
}

int TournamentManager::GetUserRank(bool force) const
{
    if (status() == Status::OVER)
        return entry().finalRank;
    // Each calculation scores the bots and ranks the whole board, so repeated calls go through the
    // cache.
    return status() == Status::ACTIVE ? m_rank.Get(force, [this] { return CalculateUserRank(); }) : 0;
}

int TournamentManager::CalculateUserRank() const
{
    // The rank is -1 when the board has no row for the player, as when GetPlayers returns nothing
    // offline.
    return UserRankIn(GetPlayers()).value_or(-1);
}

const RankReward* TournamentManager::GetRankReward(int rank) const
{
    // Finds the first entry whose lastRank is not below the rank, so the rewards must be sorted by
    // lastRank. With last ranks 0, 1 and 4, rank 3 gets the third entry and rank 5 none. The test
    // for a negative rank is needed because -1 would otherwise find the first prize.
    const auto place = std::ranges::lower_bound(m_rules.rankRewards, rank, {}, &RankReward::lastRank);
    return rank < 0 || place == m_rules.rankRewards.end() ? nullptr : &*place;
}

std::vector<Reward> TournamentManager::GetReward(int rank) const
{
    const RankReward* place = GetRankReward(rank);
    return place ? RewardManager::instance().GetRewards(place->table) : std::vector<Reward>();
}

// The home screen

bool TournamentManager::IsGoingToShowPopup(int amount) const
{
    if (!isUnlocked() || !hasStandings())
        return false;
    return status() == Status::OVER || !entry().showedPopupForFirstUnlocked
        || (amount > 0 && !entry().showedPopupForFirstWin) || hasRewardsPending();
}

bool TournamentManager::HandleAutoActions(int amount)
{
    if (!IsGoingToShowPopup(amount))
        return false;
    // The first win is only recorded.
    const bool isFirstWin = entry().showedPopupForFirstUnlocked && amount > 0 && !entry().showedPopupForFirstWin;
    // Must follow the line above, which reads the flags that this call sets.
    MarkAutoPopupShown(amount);
    return !isFirstWin;
}

void TournamentManager::MarkAutoPopupShown(int amount)
{
    // At most one flag is set per call. If the tournament is new and a level was just won, only
    // the unlocking is recorded, and the first win waits for a later amount above 0.
    ProfileTournament& saved = entry();
    if (!saved.showedPopupForFirstUnlocked)
        saved.showedPopupForFirstUnlocked = true;
    else if (amount > 0 && !saved.showedPopupForFirstWin)
        saved.showedPopupForFirstWin = true;
    else
        return;
    Profile::Save();
}

void TournamentManager::Report(std::string_view action, const Json& details) const
{
    const ProfileTournament& saved = entry();
    Json parameters = Json::Object({{"league", ClampToInt(int64_t{saved.league} + 1)}});
    parameters.SetAll(details);
    parameters.SetAll(Json::Object({
        {"tournamentName", m_rules.analyticsName},
        {"tournamentAction", action},
        {"tournamentTarget", saved.firstRankBotFinalScore},
        {"tournamentTimeGroup", saved.userJoinTimeGroup},
        {"tournamentID", saved.startTime.ToString("ddMMyyyy")},
    }));
    AnalyticsManager::ReportEvent("tournament", parameters);
}

} // namespace rummage
