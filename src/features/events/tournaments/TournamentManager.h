// A weekly league against bots: its status, joining, the leaderboard, the final rank and the move between five leagues.
// A subclass gives the schedule and scores a won level. All that lasts is in the save entry; ranks count from 0.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "engine/core/Event.h"
#include "features/events/common/RankCache.h"
#include "features/events/common/Standings.h"
#include "features/events/tournaments/TournamentBot.h"
#include "features/events/tournaments/TournamentRules.h"
#include "profile/records/Reward.h"

#include <optional>
#include <string>
#include <vector>

namespace rummage {

class ProfileTournament;

/// The status of either tournament, with the numbers that its rules give.
enum class TournamentStatus {
    LOCKED = 0,
    FORCE_LOCKED = 1, ///< Running, but too near its end for a player who has not scored.
    NO_EVENT_AVAILABLE = 2,
    ACTIVE = 3,
    OVER = 4, ///< Ended with a score, and waiting to be claimed.
    OFFLINE = 5,
};

class TournamentManager : public TimedFeatureManager<TournamentStatus>, public Standings {
public:
    static constexpr int HOURS_DURATION = 48;
    static constexpr int MAX_LEAGUES = 5;
    /// A final rank below the first moves the player up a league; one from the second on, down.
    static constexpr int LEAGUE_PROMOTION_RANK_THRESHOLD = 15;
    static constexpr int LEAGUE_DEMOTION_RANK_THRESHOLD = 26;

    /// Once, as a tournament ends with a score: the league and the rank counted from 1, and the score between them.
    Event<int, int, int> OnCompleted;

    const TournamentRules& rules() const { return m_rules; }
    virtual ProfileTournament& entry() const = 0;

    // Status

    void Init() override;
    /// ACTIVE or OVER: there is a leaderboard to look at.
    bool hasStandings() const { return status() == Status::ACTIVE || status() == Status::OVER; }
    /// Locked by level while a tournament could be joined.
    bool shouldShowButtonLocked() const;
    /// Zero unless it is ACTIVE.
    TimeSpan timeRemaining() const override;
    /// The same for a countdown: none unless it is ACTIVE.
    std::optional<TimeSpan> timeLeft() const;
    /// The window that is open, or else the next; unset dates while offline.
    TimingData GetNextEventTiming() const;
    /// Forgets the saved tournament, its dates too, and saves; the league stays.
    void ResetTournament();
    /// Starts the tournament whose window holds the clock, in place of the saved one, and saves. False, changing
    /// nothing, outside a window or without the clock.
    bool TryStartsNewTournament();

    // Standings

    /// Best first, without the bots that have yet to start, each with the prize of its place. Empty while offline.
    std::vector<StandingsRow> GetPlayers() const override;
    /// The final rank while OVER; 0 when there are no standings. Unless forced, it may be RankCache::INTERVAL old.
    int GetUserRank(bool force) const;
    /// Null for a place that wins nothing.
    const RankReward* GetRankReward(int rank) const;
    /// A fresh roll of that place's table.
    std::vector<Reward> GetReward(int rank) const;
    /// Grants them and clears the ended tournament in one save, then starts the next if its window is open.
    void ClaimRankReward(const std::vector<Reward>& rewards);

    // The home screen. `amount` is above 0 after a won level.

    /// It is over, new, won for the first time, or `hasRewardsPending`.
    bool IsGoingToShowPopup(int amount) const;
    /// True when the tournament is to be opened now.
    bool HandleAutoActions(int amount);
    void MarkAutoPopupShown(int amount);

protected:
    explicit TournamentManager(const TournamentRules& rules)
        : TimedFeatureManager(std::string(rules.id)), m_rules(rules)
    {
    }

    virtual TimingData WindowAt(DateTime now) const = 0;
    /// What a won level adds to the score.
    virtual int ScoreOf(const Level& level) const = 0;
    virtual void OnScored(int /*amount*/) { }
    /// An override clears its own share of what belongs to one tournament.
    virtual void ClearProgress();

    TimingData WeeklyWindow(DayOfWeek day, DateTime now) const;
    /// ACTIVE, and opened once from the home screen.
    bool countsWins() const;
    /// The saved tournament is owed its final rank and reward.
    bool hasEndedWithScore() const;
    /// Starts the tournament whose window is open, in place of the saved one; NO_EVENT_AVAILABLE if there is none.
    void StartTournamentIfOpen();
    /// The analytics event "tournament", with `details` after the league.
    void Report(std::string_view action, const Json& details = {}) const;

private:
    bool isRefreshDue() const override;
    /// A player shut out of the last hours stays so while the clock is lost.
    bool keepsWhileOffline(Status status) const override { return status == Status::FORCE_LOCKED; }
    /// Resets the save entry.
    void Lock() override;
    /// Starts or ends a tournament where that is due.
    void RefreshOnline(bool force) override;
    bool isInLastXHoursOfEvent() const;
    TimingData savedWindow() const;
    TimeSpan closingTime() const;
    void ForgetTournament();
    void CalculateLeague();
    void CalculateBots();
    void FixFinalRank();
    int CalculateUserRank() const;
    void OnVictory(const Level& level);
    void Join();

    const TournamentRules& m_rules;
    DateTime m_nextEventStart;
    std::vector<TournamentBot> m_bots;
    mutable RankCache m_rank;
};

} // namespace rummage
