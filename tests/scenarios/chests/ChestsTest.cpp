/*
 * Checks the star chest and the level chest, whose profile fields count down what is still
 * missing: 30 stars or 10 levels for a fresh chest, 0 for a full one, and below 0 for spare stars.
 * The tests start from a chosen remainder, win or restart, and compare the saved counts with the
 * texts on the home buttons.
 */
#include "profile/Profile.h"
#include "profile/economy/ProfileChests.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

// A player at `level` who still lacks `stars` and `levels` for the two chests; 18 and 4 at level
// 26 show as 12/30 and as level 30.
Json PlayerMissing(int level, int stars, int levels)
{
    Json profile = PlayerAtLevel(level);
    profile.Edit("chests").Set("starsLeftToCollect", stars).Set("levelsLeftToWin", levels);
    return profile;
}

TEST(Chests, BothOpenAfterTheWinThatFillsThemAndSpareStarsCarryOver)
{
    Driver game({.profile = PlayerMissing(19, 2, 1)});
    game.Home();
    game.Play();
    game.Win();
    // Read before going home, where the chest opens and the count starts over. A surplus of 1,
    // say, is then saved as 29 and shown as 1/30.
    const int surplus = -Profile::instance().chests().starsLeftToCollect;
    ASSERT_GT(surplus, 0);

    game.Home();
    const Json chests = game.SavedProfile()["chests"];
    EXPECT_EQ(chests["starsLeftToCollect"].asInt(), 30 - surplus);
    EXPECT_EQ(chests["levelsLeftToWin"].asInt(), 10);
    EXPECT_EQ(game.TextOf("StarChestButton/Tag"), fmt::format("{}/30", surplus));
    // The win leads from level 19 to 20, and the next chest is ten levels on.
    EXPECT_EQ(game.TextOf("LevelChestButton/Tag"), "Level 30");
}

TEST(Chests, SpareStarsAreKeptWhenTheIntroIsCutShortAfterTheClaim)
{
    Driver game({.profile = PlayerMissing(5, 1, 5)});
    game.Home();
    game.Play();
    game.Win();
    const int surplus = -Profile::instance().chests().starsLeftToCollect;
    ASSERT_GT(surplus, 0);
    game.WaitFor("the way on", [&] { return game.CanTap("ContinueButton"); });
    game.Tap("ContinueButton");
    game.WaitFor("the chest", [&] { return game.IsVisible("RewardOverlayChest"); });
    game.Pause();
    game.Restart();
    game.Home();
    EXPECT_EQ(game.TextOf("StarChestButton/Tag"), fmt::format("{}/30", surplus));
}

TEST(Chests, OneThatIsNotFullTellsWhatIsMissingEvenOffline)
{
    Driver game({.profile = PlayerMissing(26, 18, 4), .offline = true});
    game.Home();
    game.Tap("StarChestButton");
    game.Until("chestObjective");
    EXPECT_EQ(game.TextOf("ProgressText"), "12/30");
    game.Back();
    game.Tap("LevelChestButton");
    EXPECT_NE(game.TextOf("chestObjective/ObjectiveText").find("level 30"), std::string::npos);
}

TEST(Chests, AKillRightAfterTheClaimDoesNotLeaveTheChestFull)
{
    Driver game(
        {.profile = PlayerMissing(20, 30, 0), .config = Json::Object({{"general.skipAutoPopupsOnEnter", false}})});
    // The level chest is full from the start, so it has to open by itself, with no win or tap; the
    // config above allows that.
    game.WaitFor("the chest", [&] { return game.IsVisible("RewardOverlayChest"); });
    game.Wait(0.5f);
    game.Pause();
    game.Restart();
    EXPECT_EQ(game.SavedProfile()["chests"]["levelsLeftToWin"].asInt(), 10);
}

} // namespace
} // namespace rummage
