// The no-loss race: a three-day event from Friday, in which race after race the player must win the tier's target
// of levels in a row before the first of four bots gets there. A lost level sets the run back to 0, the race goes on.
// A won race pays the tier's prize and moves up a tier; the first race of an event begins at tier 1.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "engine/core/Event.h"
#include "features/events/common/RankCache.h"
#include "features/events/common/Standings.h"
#include "features/events/races/noloss/NoLossRaceBot.h"
#include "profile/records/Reward.h"

#include <optional>
#include <string>
#include <vector>

namespace rummage {

class ProfileNoLossRace;

enum class NoLossRaceStatus {
    LOCKED = 0,
    NON_ACTIVE = 1, ///< Outside the event's window.
    PENDING = 2,    ///< In the window, with no race: one can be started.
    ACTIVE = 3,
    OVER = 4, ///< Finished, and the result waits for the race screen.
    OFFLINE = 5,
};

/// One racer: the player or a bot.
struct NoLossRacePlayer : StandingsRow {
    int badge = 0;
    bool inTeam = false;
};

class NoLossRaceManager : public TimedFeatureManager<NoLossRaceStatus>, public Singleton<NoLossRaceManager> {
public:
    static constexpr int NUM_OF_BOTS = 4;
    static constexpr TimeSpan EVENT_DURATION = TimeSpan::FromDays(3);
    /// At most this many of the last racers are kept out of sight as a race begins.
    static constexpr int MAX_HIDEN_BOTS = 2;

    /// As a race finishes: its tier counted from 1, the wins, the final rank counted from 0, and the finish.
    Event<int, int, int, DateTime> OnCompleted;

    NoLossRaceManager();

    void Init() override;
    static ProfileNoLossRace& entry();

    // The event, on the server's clock

    /// "noLossRace.startHour": the hour of Friday, UTC, at which the window opens.
    int eventStartHour() const;
    /// The window open now, else the next one; unset without the clock.
    DateTime GetNextEventStartTime() const;
    /// The end of that window; unset until the status has been worked out online.
    DateTime GetMainEventEndTime() const;
    /// PENDING: to the window's end; ACTIVE: to the race's end; zero otherwise.
    TimeSpan timeLeft() const;
    /// ACTIVE, and the first bot's finish known: the earlier of that and the race's end.
    std::optional<DateTime> GetActiveRaceWillLostTime() const;
    /// LOCKED while a window is open; its last answer while the clock is lost.
    bool shouldShowButtonLocked();

    // Tiers and prizes

    /// The tiers in use: the shorter of "noLossRace.tiersTarget" and "noLossRace.maxActiveTier".
    int GetNumOfTiers() const;
    /// The wins in a row that a race of that tier, counted from 0, needs; 0 without targets.
    int GetTarget(int tierIdx) const;
    /// A fresh roll of that tier's table.
    std::vector<Reward> GetRewards(int tierIdx) const;
    /// No race has been started in the window that is open.
    bool IsFirstRaceInEvent() const;
    /// Minutes of unlimited lives that the first race of an event brings; 0 for the others.
    int unlimitedLivesForRace() const;

    // Status

    bool CanCollect() const { return status() == Status::ACTIVE; }
    /// OVER, and won.
    bool isUserWin() const;
    /// The target is reached, a bot has finished or the race's time is up. False without the clock.
    bool IsOver() const;
    bool IsIntroPopupState() const;
    bool IsGoingToShowStartPopup() const;
    /// Marks the start popup as shown, when it is due; the first of an event starts again at tier 1. Opens nothing.
    bool HandleStartPopup();
    bool IsGoingToShowPopup() const { return status() == Status::OVER; }
    /// The race screen is due. Opens nothing.
    bool HandlePopup() override { return IsGoingToShowPopup(); }

    // Races

    /// Starts a race in the open window. False without the clock, outside a window, or without tiers to race.
    bool TryStartNewRace();
    /// Clears a finished race, moving up a tier after a win.
    void ResetRace(bool isUserWin);
    /// The last won level counted for the race.
    bool isCollectedOnLastLevel() const { return m_isCollectedOnLastLevel; }
    /// A level of the race has been given up, or a kill interrupted it.
    void OnLevelLost();

    // Racers

    /// The player first, then the bots in their order, each with its place; empty without the clock.
    std::vector<NoLossRacePlayer> GetPlayers() const;
    /// The player's place now, counted from 0; −1 without racers.
    int GetUserRankInternal() const;
    /// The final place while OVER; 0 unless ACTIVE; else at most RankCache::INTERVAL old unless forced.
    int GetUserRank(bool force) const;
    /// When the bots' scores are taken: now, or the finish of a race that is over.
    DateTime GetTimeForBotsCalc() const;
    /// 0 to 2 of the last racers hidden as the race begins; fixed for a race.
    int GetNumOfBotsToHide() const;
    const std::vector<NoLossRaceBot>& bots() const { return m_bots; }

    Json GetLevelStartedAnalyticsParams(const Level& level) const override;
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;

private:
    bool isRefreshDue() const override;
    void Lock() override;
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;

    bool hasRace() const;
    std::vector<int> tiersTarget() const;
    void CalculateBots();
    DateTime finishOfOverRace() const;
    void SaveRaceFinishedDetails(DateTime finishTime);
    void OnLevelStarted(const Level& level);
    void OnLevelVictory(const Level& level);
    void Report(std::string_view action, int result, int progress, int minutes) const;

    std::vector<NoLoseRaceTierData> m_botsByTierData;
    std::vector<std::string> m_botNames;
    std::vector<NoLossRaceBot> m_bots;
    DateTime m_firstBotFinishTime;
    DateTime m_cachedEventStartTime;
    mutable RankCache m_rank;
    bool m_isCollectedOnLastLevel = false;
    bool m_shouldShowButtonLockedBeforeOffline = false;
};

} // namespace rummage
