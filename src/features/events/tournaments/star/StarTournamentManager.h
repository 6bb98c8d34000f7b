// The star tournament: two days from Monday, scored by the stars of won levels, with three personal chests on the way.
#pragma once

#include "features/events/tournaments/TournamentManager.h"
#include "profile/events/ProfileTournaments.h"

#include <vector>

namespace rummage {

class StarTournamentManager : public TournamentManager, public Singleton<StarTournamentManager> {
public:
    static constexpr int CHEST_PRESENTS_AMOUNT = 3;

    /// With the chest's number. Chests count from 1.
    Event<int> OnPersonalRewardCollected;

    StarTournamentManager();

    ProfileStarTournament& entry() const override;
    bool CanCollectStars() const { return countsWins(); }
    /// A chest is due, unless it held nothing when it was last opened in this run.
    bool hasRewardsPending() const override;
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;

    /// The stars that each chest takes, rising; empty, for no chests, unless the configuration has all three.
    std::vector<int> chestsTarget() const;
    /// The first chest that takes more stars than that; 0 when there is none.
    int GetChestAfter(int stars) const;
    /// The highest chest reached since they were last settled; 0 for none. A lower one is passed over.
    int GetCurrentChest() const;
    /// A fresh roll of its table.
    std::vector<Reward> GetChestRewards(int presentNum) const;
    /// Grants them and settles the chests in one save.
    void ClaimChest(int presentNum, const std::vector<Reward>& rewards);
    /// Records that the player has seen the score, and that no chest below it is due.
    void SettleChests();
    /// Its table held nothing: the chest stays to be opened on the next visit, but no longer calls the player in this
    /// run.
    void PassOverEmptyChest(int presentNum) { m_emptyChest = presentNum; }

private:
    TimingData WindowAt(DateTime now) const override { return WeeklyWindow(DayOfWeek::MONDAY, now); }
    int ScoreOf(const Level& level) const override;
    void ClearProgress() override;

    int m_emptyChest = 0;
};

} // namespace rummage
