/*
 * Checks how wins build up the super booster, how much junk a streak adds, and how its meteor
 * picks and burns items. The manager and the saved counter outlive a level, so the tests write the
 * counter directly and then start, win or lose levels. The meteor is set off through Activate()
 * and followed on the board.
 */
#include "level/boosters/super/SuperBoosterBoost.h"
#include "level/boosters/super/SuperBoosterManager.h"
#include "profile/economy/ProfileSuperBooster.h"
#include "tests/level/boosters/BoosterFixture.h"

namespace rummage {
namespace {

class SuperBoosterTest : public BoosterFixture {
protected:
    void SetUp() override
    {
        BoosterFixture::SetUp();
        // The later sums rest on these: three wins activate the booster, and a streak below the
        // first step adds no junk.
        Configure("superBooster.minimumLevel", 1);
        Configure("superBooster.levelsToActivate", 3);
        Configure("superBooster.junkItemsToAddStreak0", 0);
    }

    static SuperBoosterManager& manager() { return SuperBoosterManager::instance(); }
    static ProfileSuperBooster& saved() { return Profile::instance().superBooster(); }
};

TEST_F(SuperBoosterTest, CountsWinsByItsMode)
{
    struct Case {
        bool isStreakMode;
        /// The start Popup, and levels that are Won, Lost, or Killed with the game.
        std::string_view steps;
        int wins;
    };
    // "WPW" gives 1, as the win before the popup does not count. In streak mode any loss or kill
    // clears the count. In the other mode it does so after the third win, but not before: "PWLWKW"
    // keeps all three.
    constexpr Case CASES[] = {{true, "WPW", 1}, {true, "PWWL", 0}, {true, "PWK", 0}, {false, "PWLWKW", 3},
        {false, "PWWWL", 0}, {false, "PWWWK", 0}};
    for (const auto& [isStreakMode, steps, wins] : CASES) {
        Configure("superBooster.streakMode", isStreakMode);
        saved().winsCounter = 0;
        saved().isStartPopupShown = false;
        for (const char step : steps) {
            if (step == 'P') {
                EXPECT_TRUE(manager().HandleStartPopup());
                continue;
            }
            Start();
            // Running Init() again with a level begun is what a restart after a killed game looks
            // like to the manager, which takes it for a loss.
            step == 'W' ? Win() : step == 'L' ? manager().OnLevelLost(false) : manager().Init();
        }
        EXPECT_EQ(saved().winsCounter, wins) << steps;
        EXPECT_EQ(manager().HandleActivationOverlay(), wins == 3) << steps;
        EXPECT_FALSE(manager().IsGoingToShowPopup()) << steps;
    }
}

TEST_F(SuperBoosterTest, ALongerStreakAddsMoreJunk)
{
    Configure("superBooster.junkItemsToAddStreak5", 6);
    Configure("superBooster.junkItemsToAddStreak10", 9);
    // The streak starts after the 3 wins that activate: 7 - 3 = 4 is below the step at 5, 8 and 12
    // give 5 and 9, and 13 gives 10.
    for (const auto& [wins, junk] : {std::pair{7, 0}, {8, 6}, {12, 6}, {13, 9}}) {
        saved().winsCounter = wins;
        EXPECT_EQ(manager().junkItemsToAdd(), junk) << wins;
    }
}

TEST_F(SuperBoosterTest, ACountOfWinsAtTheLargestIntIsReportedThere)
{
    saved().winsCounter = INT32_MAX;
    Start();
    EXPECT_EQ(manager().GetLevelEndedAnalyticsParams(*level, true)["superBoosterCount"], INT32_MAX);
}

TEST_F(SuperBoosterTest, TheMeteorBurnsWholeSetsOfJunkAndSparesWhatHasLeftTheBoard)
{
    StartWith({{GOAL, 9}}, {{JUNK, 9}, {OTHER, 2}});
    level->boosters().superBooster().Activate(7, 2);
    ASSERT_EQ(Locked().size(), 6u);
    const Ref<Item> taken = Locked()[0];
    level->UseShuffle(true);
    RunFor(1.5f);
    taken->Select();
    RunFor(4);
    EXPECT_TRUE(taken);
    // Seven is cut to two sets, 6. One of those was tapped in time, so 5 burn and no other is
    // chosen instead: 9 - 1 - 5 = 3.
    EXPECT_EQ(Count(JUNK), 3);
    EXPECT_EQ(Count(GOAL) + Count(OTHER), 11);
}

TEST_F(SuperBoosterTest, ANewStartRemovesAFallingMeteor)
{
    Start();
    level->boosters().superBooster().Activate(3, 0);
    RunFor(0.3f);
    ASSERT_TRUE(level->Find("Rock"));
    Start();
    // There is no Step() in between: the rock must be gone as soon as the new level has started.
    EXPECT_FALSE(level->Find("Rock"));
}

} // namespace
} // namespace rummage
