// Star rise: a two-day climb. Each won standard level adds its stars, times a multiplier that grows with the levels won
// in a row at the first try, to a ladder of milestones whose rewards the player opens on the star-rise screen. What is
// left unclaimed when an event has ended is handed over at home before the next one starts.
#pragma once

#include "backend/FeatureManagerBase.h"
#include "engine/core/Singleton.h"
#include "features/events/challenges/starrise/StarRiseMilestone.h"

#include <optional>
#include <utility>
#include <vector>

namespace rummage {

class Level;
class ProfileStarRise;

class StarRiseManager : public FeatureManagerBase, public Singleton<StarRiseManager> {
public:
    static constexpr int MAX_STARS_MULTIPLIER = 5;
    static constexpr int EVENT_DURATION_DAYS = 2;
    /// The hour (UTC) at which a window of the twice-weekly schedule opens.
    static constexpr int START_HOUR = 11;
    /// The most balloons on one reward of the screen.
    static constexpr int MAX_BALLOON_AMOUNT = 10;
    /// The end of a first window, a Monday, from which the back-to-back windows are counted (UTC).
    static inline const DateTime FIXED_FIRST_CHALLENGE_END_DATE{2025, 8, 25, 11};

    StarRiseManager() : FeatureManagerBase("starRise", "unlockLevel") { }

    void Init() override;

    /// Initialised, and "starRise.enabled".
    bool isEnabled() const override;
    /// "starRise.unlockLevel", which is compared with the saved level as it stands: not lowered by 1.
    int unlockLevel() const override;
    DateTime startDate() const override;
    DateTime endDate() const override;
    /// Negative after the end.
    TimeSpan timeRemaining() const override;
    Json GetLevelStartedAnalyticsParams(const Level& level) const override;
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;

    bool isTwoTimesPerWeek() const;
    /// Whether won levels add stars now.
    bool isActive() const;
    /// The event was set up at a saved level that takes the first-time ladder.
    bool isFTUEMilestones() const;
    /// 1 to 5, by the wins in a row.
    int multiplier() const;
    int currentValue() const;
    /// Lowest first; empty while the configuration gives no ladder that can be used.
    const std::vector<StarRiseMilestone>& milestones() const { return m_milestones; }
    int totalMilestones() const { return static_cast<int>(m_milestones.size()); }
    /// The stars, multiplied, that the last won level added.
    int calculatedStarsToAdd() const { return m_calculatedStarsToAdd; }
    /// A level starts: it has added nothing yet.
    void ForgetLevelStars() { m_calculatedStarsToAdd = 0; }

    /// The level about to start has been played before: the streak starts again at 1.
    void ResetProgress();
    /// The player has given the level up.
    void OnLevelLost();
    /// The stars that `amount` earns now; 0 while inactive.
    int CalculateStarsToAdd(int amount) const;
    void AddStars(int amount);

    /// The screen has not yet shown the climb past the last target, or the stars have not reached it.
    bool CanContinueProgressRewards() const;
    /// The rung that holds `value`, the upper one on a boundary; the top one above the ladder. Needs a ladder.
    const StarRiseMilestone& GetMilestoneForValue(float value) const;
    /// Its index; the top one's above the ladder or with none.
    int GetMilestoneIndex(float value) const;
    bool IsInLastStarRiseMilestone(float stars) const;
    /// The flag of rung `index` of the ladder: claim flags are counted from the top.
    int ClaimFlagOf(int index) const { return totalMilestones() - 1 - index; }
    bool IsClaimed(int index) const;
    /// Marks the reward of a completed rung as claimed and grants it, in one save; empty when it is not due.
    std::vector<Reward> ClaimMilestone(int index);
    int GetUnclaimedRewardsCount() const;
    std::vector<Reward> GetUnclaimedRewards() const;
    /// The highest rung that the stars have completed; -1 for none.
    int GetLastCompletedMilestone() const;
    bool HasEventEnded() const;

    // The home panel's chains

    bool IsGoingToShowPopup() const;
    /// Starts an event when one is due.
    bool HandleStartEventPopup();
    /// The stars have passed the top since the screen last showed them.
    bool HandleMoveToScreen() const;
    /// Grants what an ended event left unclaimed, merged by type, and flags it claimed in the same save; the home
    /// panel only shows it. Empty when nothing is due.
    std::vector<Reward> HandleGiveRemainingRewards();

    /// Rung numbers in decimal ("0", "1"...) to targets; ignored unless it has every rung of its ladder.
    void LoadRemoteTiersTarget(std::string_view data);
    void LoadRemoteTiersFTUETarget(std::string_view data);

    void ReportTierEvent(float value) const;

    // The calendar

    /// The window of the schedule's mode that holds now, or the next one.
    std::pair<DateTime, DateTime> GetNextEventTiming() const;
    /// The window that opens on `day` at `startHour` and holds `now`, else the next such.
    static std::pair<DateTime, DateTime> GetNextStartTime(DateTime now, DayOfWeek day, int startHour);
    /// The back-to-back window that holds `now`.
    static std::pair<DateTime, DateTime> GetBackToBackWindow(DateTime now);
    bool IsInsideEventWindow() const;
    /// Keeps a running event on the twice-weekly window that it lies in, once the server's time is known.
    void ClampDatesToCurrentWindow() const;

    /// Rebuilds the ladder from the frozen, remote or configured targets.
    void InitMilestones();

private:
    void OnProfileRestored(bool success) override;
    void OnLevelStarted(Level& level);
    void OnLevelVictory(Level& level);
    void OnLevelOnComplete(Level& level);
    void StartNewEvent();
    std::vector<int> TiersTarget() const;
    std::vector<int> TiersTargetConfig() const;
    std::string_view rewardsKey() const;
    std::optional<std::vector<int>> RemoteDictionaryToArray(std::string_view data, std::string_view rewardsKey) const;
    void ReportEvent(std::string_view action, bool withEndTime) const;
    static ProfileStarRise& entry();

    std::vector<StarRiseMilestone> m_milestones;
    std::optional<std::vector<int>> m_tiersTargetRemote;
    std::optional<std::vector<int>> m_tiersFTUETargetRemote;
    int m_calculatedStarsToAdd = 0;
    bool m_isWon = false;
};

} // namespace rummage
