/*
 * Follows one season pass mission through a played game: a win unlocks the season, the next
 * finishes the mission, its card comes and goes, and a day later new missions are drawn. The drawn
 * missions are replaced by one the test starts itself, which makes the token counts exact. Rewards
 * are read from the season's tokens in the profile, where both level wins and missions pay in.
 */
#include "features/passes/missions/SeasonPassMissionsManager.h"
#include "features/passes/season/SeasonPassManager.h"
#include "profile/Profile.h"
#include "profile/passes/ProfileMissions.h"
#include "profile/passes/ProfilePasses.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Steps.h"

#include <gtest/gtest.h>

#include <optional>

namespace rummage {
namespace {

constexpr double HOUR = 3600;

class SeasonPassMissionsPlay : public testing::Test {
protected:
    /// A player one win short of the season pass, which is switched on, on the driver's Tuesday noon.
    void Launch()
    {
        DriverOptions options{.profile = PlayerAtLevel(40)};
        options.config = Json::Object(
            {{"seasonPass.enabled", true}, {"seasonPass.minimumLevel", 41}, {"tutorials.inGameEnabled", false},
                {"dailyBonus.enabled", false}, {"starTournament.enabled", false}, {"winStreak.enabled", false}});
        m_game.emplace(std::move(options));
        game().Home();
    }

    Driver& game() { return *m_game; }
    static SeasonPassMissionsManager& missions() { return SeasonPassMissionsManager::instance(); }
    static ProfileSeasonPass& season() { return Profile::instance().seasonPass(); }

    void WinALevel() { rummage::WinALevel(game()); }

private:
    std::optional<Driver> m_game;
};

TEST_F(SeasonPassMissionsPlay, AMissionFromUnlockToItsCardAndTheNextDraw)
{
    Launch();
    EXPECT_FALSE(season().isEventRunning);
    WinALevel();
    game().Home();
    ASSERT_TRUE(season().isEventRunning) << "the win unlocked the pass and its first season";
    for (int slot = 0; slot < SeasonPassMissionsManager::SLOTS; ++slot)
        EXPECT_FALSE(missions().isEmpty(slot)) << slot;

    // One mission alone, so that no other one that the draw gave finishes along the way.
    missions().ResetAllMissions(true);
    // The reset has to come first, to clear the slot. With an amount of 1, the very next win
    // completes the streak and pays the 9.
    missions().StartNewMission(0,
        {.name = "win_x_levels_in_a_row",
            .type = "Streak",
            .amount = 1,
            .keysReward = 9,
            .difficulty = SeasonPassMissionDifficulty::EASY,
            .weight = 1});
    // Read after the unlocking win, so that whatever it paid is already in the baseline.
    const int tokens = season().tokensReceived;
    const int levelTokens = SeasonPassManager::instance().LevelCompletionTokens();
    WinALevel();
    EXPECT_EQ(season().tokensReceived, tokens + levelTokens + 9) << "paid as the win finished it";
    game().WaitFor("the mission's card", [&] { return game().IsVisible("SeasonPassNotificationCard"); });
    game().WaitFor("the card to leave", [&] { return !game().IsVisible("SeasonPassNotificationCard"); });
    game().Home();

    game().Restart();
    game().Home();
    EXPECT_EQ(season().tokensReceived, tokens + levelTokens + 9) << "nothing lost to the kill";
    EXPECT_TRUE(missions().DidFinishedMission(0));
    WinALevel();
    game().Home();
    // The second win adds only its level tokens: two wins, but the 9 once.
    EXPECT_EQ(season().tokensReceived, tokens + 2 * levelTokens + 9) << "a finished mission pays once";
    EXPECT_FALSE(game().IsVisible("SeasonPassNotificationCard"));

    const size_t started = Profile::instance().seasonPassMissions().previousMissions.size();
    const DateTime draw = season().resetTimeOfSeasonPassMissions;
    game().Skip(24 * HOUR);
    game().Home();
    EXPECT_EQ(Profile::instance().seasonPassMissions().previousMissions.size(), started + 6);
    // The next reset is counted from the previous one, not from the moment the game noticed that
    // it was due, so the time of day does not drift.
    EXPECT_EQ(season().resetTimeOfSeasonPassMissions, draw.AddHours(24));
    EXPECT_FALSE(missions().DidFinishedMission(0));
}

} // namespace
} // namespace rummage
