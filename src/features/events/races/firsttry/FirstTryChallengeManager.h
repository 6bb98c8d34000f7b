// The first-try challenge: a 24-hour slot a day on the configured weekdays, in which a run of seven levels won at the
// first try races 99 bots for a coin prize that the finishers share. A loss ends the run and starts a cooldown, after
// which the player may try again within the slot. One level of every run is harder.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "engine/core/Event.h"
#include "features/events/races/firsttry/FirstTryChallengePlayer.h"
#include "profile/records/Reward.h"

#include <string_view>
#include <vector>

namespace rummage {

class ProfileFirstTryChallenge;
struct LevelStartModifiers;

enum class FirstTryChallengeStatus {
    LOCKED = 0,
    NON_ACTIVE = 1, ///< No slot is under way, or this one is closed for the player.
    PENDING = 2,    ///< A run can be started.
    COOLDOWN = 3,   ///< After a loss, ending before the slot does.
    ACTIVE = 4,     ///< A run is under way.
    OVER = 5,       ///< The run was lost or won, and the screen has yet to show it.
    OFFLINE = 6,
};

class FirstTryChallengeManager : public TimedFeatureManager<FirstTryChallengeStatus>,
                                 public Singleton<FirstTryChallengeManager> {
public:
    static constexpr std::string_view SCREEN_NAME = "firstTryChallenge";
    static constexpr int NUM_OF_BOTS = 99;
    /// Wins that complete a run; also its islands.
    static constexpr int TIER_TARGET = 7;
    static constexpr int EVENT_HOURS_DURATION = 24;
    /// The wins, inclusive, with which the run's harder level may be played.
    static constexpr int MIN_HARDENING_LEVEL_RANGE = 4;
    static constexpr int MAX_HARDENING_LEVEL_RANGE = 6;
    /// The anchor of the daily grid: every slot begins at 11:00 UTC.
    static inline const DateTime FIXED_FIRST_CHALLENGE_END_DATE{2025, 11, 20, 11};
    /// The weight of each number of winning bots, by that number, unless remote configuration gives others.
    static inline const std::vector<float> DEFAULT_WINNERS_PER_WEIGHT{0.005f, 0.005f, 0.005f, 0.01f, 0.02f, 0.03f,
        0.05f, 0.1f, 0, 0.2f, 0.1f, 0.1f, 0, 0.12f, 0, 0.12f, 0, 0.065f, 0, 0.07f};

    /// A run has started.
    Event<> OnStarted;
    /// The grand prize's overlay has closed.
    Event<> OnCompleted;

    FirstTryChallengeManager();

    void Init() override;
    static ProfileFirstTryChallenge& entry();

    // The schedule, on the server's clock

    /// "firstTryChallenge.startingDayOnWeek" − 1: the first weekday with a slot, Sunday 0.
    int startingDayOnWeek() const;
    /// "firstTryChallenge.endingDayOnWeek" − 1: the last weekday with a slot, inclusive.
    int endingDayOnWeek() const;
    /// The slot under way now, if the weekdays allow one; else the first of the next allowed weekday.
    DateTime GetNextEventStartTime() const;
    /// The first slot that has not begun at `now`.
    DateTime NextSlotStart(DateTime now) const;
    static TimeSpan eventDuration() { return TimeSpan::FromHours(EVENT_HOURS_DURATION); }
    /// What is left of the stored slot; zero without one.
    TimeSpan timeLeftToMainEvent() const;
    /// What the button counts down: the slot's rest while PENDING, COOLDOWN or ACTIVE; zero otherwise.
    TimeSpan timeLeftByStatus() const;
    /// Until the cooldown ends, in COOLDOWN; zero otherwise.
    TimeSpan cooldownTimeLeft() const;

    // Status

    bool shouldShowButtonLocked() const { return status() == Status::LOCKED; }
    /// ACTIVE, also as the last status before the clock was lost; with `extendedCheck` OVER too.
    bool IsKnownAsActive(bool extendedCheck) const;
    /// Whether a cooldown runs now. Computes one that waited for the clock; without the clock, such a one runs.
    bool IsInCooldown();
    /// Whether the screen follows a level in place of the main screen.
    bool ShouldOpenScreenFromGamePlay() const;
    /// PENDING, COOLDOWN or ACTIVE: the pre-game popup has the challenge's card, and the race's stays away.
    bool hasPreGameCard() const
    {
        return status() == Status::PENDING || status() == Status::COOLDOWN || status() == Status::ACTIVE;
    }
    bool IsGoingToShowStartPopup() const;
    /// Marks the slot's start popup as shown, when it is due. Opens nothing.
    bool HandleStartPopup();
    /// A finished run waits for the screen.
    bool IsGoingToShowOverPopup() const { return status() == Status::OVER; }
    /// As IsGoingToShowOverPopup: the screen shows a finished run on every visit. Opens nothing.
    bool HandleOverPopup() const { return IsGoingToShowOverPopup(); }

    // A run

    /// Starts one while PENDING with the clock; the caller refreshes the status next.
    bool TryStartNewChallenge();
    /// Forgets the slot and the run, and takes the harder level's tuning afresh from the configuration; saves.
    void ResetEvent();
    /// Stores the run's first-try wins, saves, and reports the tier reached.
    void SetConsecutiveWin(int wins);
    /// The run's level has been given up, or a kill interrupted it (`ignoreStatus`).
    void OnLevelLost(bool ignoreStatus);
    /// The last standard level counted as a win of the run.
    bool isCollectedOnLastLevel() const { return m_isCollectedOnLastLevel; }
    /// The level about to be played is the run's harder one.
    bool ShouldHardThisLevel() const;
    /// The saved board multiplier for the harder level; 1 otherwise.
    float hardeningMultiplier() const;
    /// The saved assist offset for the harder level; 0 otherwise.
    float hardeningAssist() const;
    /// Makes the run's harder level so.
    void ModifyLevelStart(const Level& level, LevelStartModifiers& modifiers) const;

    // The result, which the screen shows

    /// A won run closes the rest of the slot.
    void SaveWinningTime();
    /// The whole prize, or the player's share of it in coins, a multiple of 5. No table gives 0 coins.
    Reward GetFinalReward(bool divide) const;
    /// Marks the result as shown and grants the share, in one save, so that a kill cannot pay it twice.
    void ClaimFinalReward(const std::vector<Reward>& rewards, const Json& addedParameters = {});
    /// The screen has shown the result.
    void MarkShowResults();
    void RaiseOnCompleteHandler() { OnCompleted.Raise(); }
    /// The "challenge" event, with the minutes of `timeLeft`.
    void ReportEvent(std::string_view action, TimeSpan timeLeft) const;

    // The field

    /// The player, as a participant.
    FirstTryChallengePlayer GeneratePlayerData() const;
    /// Bots that clear all seven levels.
    int GetNumberOfWinners() const;
    /// Bots still in the race, in order.
    std::vector<FirstTryChallengePlayer> GetActiveBotsDetails() const;
    /// Bots still in the race, and the player unless the run is lost.
    int GetActivePlayersCount() const;
    /// Bots that fell at win `current`, or at the saved wins when `current` is negative.
    std::vector<FirstTryChallengePlayer> GetBotsLossAtLastLevel(int current) const;

    /// Replaces the remote weights of the number of winners from the remote parameter's text.
    void LoadRemote(std::string_view data);

    Json GetLevelStartedAnalyticsParams(const Level& level) const override;
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;

private:
    /// A slot waiting to begin, or closed, is looked at this often.
    static constexpr double CHECK_EVENT_INTERVAL = 5;

    bool isRefreshDue() const override;
    /// Wipes the stored slot and run.
    void Lock() override;
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;

    bool hasSlot() const;
    /// The slot under way at `now`, if the weekdays allow one; else the first of the next allowed weekday.
    DateTime SlotFrom(DateTime now) const;
    Status StoredSlotStatus();
    void StartNewEvent();
    void SetLoseCooldown();
    void SetWinningCooldown();
    void CalculateBots();
    void CalculateBotsIfMissing();
    void OnLevelStarted(const Level& level);
    void OnLevelVictory(const Level& level);

    std::vector<FirstTryChallengePlayer> m_bots;
    std::vector<float> m_remoteWinnersPerWeight;
    DateTime m_nextCheck;
    bool m_isCollectedOnLastLevel = false;
};

} // namespace rummage
