// The win-streak tournament: two days from Wednesday, or from Monday too. A won level scores by the crown level that it
// began with, and while the tournament runs there is a fourth crown.
#pragma once

#include "features/events/tournaments/TournamentManager.h"
#include "profile/events/ProfileTournaments.h"

namespace rummage {

class WinStreakManager : public TournamentManager, public Singleton<WinStreakManager> {
public:
    /// The points of a win, by crown level.
    static constexpr int SCORE_OPTIONS[] = {1, 2, 4, 6, 9};

    /// With the points that a won level added.
    Event<int> OnCrownPointsCollected;

    /// 1 for a level that there is not.
    static int GetCurrentMultiplier(int crownLevel);

    WinStreakManager();

    ProfileWinStreak& entry() const override;
    /// ACTIVE, or so when the clock was lost. Wins score only while it is ACTIVE itself.
    bool IsWinStreakKnownAsActive() const { return lastOnlineStatus() == Status::ACTIVE; }
    /// Whether the fourth crown drops its alternative prize.
    bool crownHighRewardsTestActive() const;

private:
    TimingData WindowAt(DateTime now) const override;
    int ScoreOf(const Level& level) const override;
    void OnScored(int amount) override { OnCrownPointsCollected.Raise(amount); }
    void ClearProgress() override;
    void OnConfigChanged() override;
};

} // namespace rummage
