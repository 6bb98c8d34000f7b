/*
 * Starts the game in different states and checks what it has applied, reported or held back. Each
 * test builds its own Driver with the profile and remote values it needs, waits for the game, and
 * reads the analytics with TakeEvents. The saved profile and the services' journals show the rest.
 */
#include "config/Config.h"
#include "level/Level.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/MessagingService.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

// Waits for whichever window comes first, as a new player stays on the splash, then a second more
// for what is sent after it.
void Launch(Driver& game)
{
    game.WaitFor("the game to load", [&] { return !game.top().empty(); });
    game.Wait(1);
}

TEST(LaunchTest, RemoteValuesApplyAndStillDoOffline)
{
    // One remote key that the game knows and one that it does not: the first must apply, the
    // second must be warned about.
    Driver game({.profile = PlayerAtLevel(7),
        .remote = Json::Object({{"config_segmentation_playerHabit", "habit2"}, {"config_no_such_key", 1}})});
    Launch(game);

    Json warning;
    const Json events = game.TakeEvents();
    for (const Json& event : events.items()) {
        if (event["params"]["warningType"] == "invalidRemoteConfig")
            warning = event["params"];
    }
    EXPECT_EQ(warning["warningInfo"], "config_no_such_key");
    EXPECT_EQ(warning["userLevel"], 7);
    EXPECT_EQ(warning["userSegment"], "org");

    // Offline before the restart, so the value found after it must have been kept from the first
    // launch.
    game.SetOnline(false);
    game.Restart();
    Launch(game);
    EXPECT_EQ(Config::instance().GetValue("segmentation.playerHabit", ""), "habit2");
}

TEST(LaunchTest, APlayedLevelIsReportedAndCountsOnceTowardSkill)
{
    Driver game({.profile = PlayerAtLevel(1)});
    // A player on level 1 is awaited in a level, not at home. There is no current level at first,
    // hence the null check before its state.
    game.WaitFor("the level", [] { return Level::current() && Level::current()->state() == Level::State::GAME_ON; });
    game.TakeEvents();
    game.Win();

    Json ended;
    const Json events = game.TakeEvents();
    for (const Json& event : events.items()) {
        if (event["name"] == "levelEnded")
            ended = event["params"];
    }
    EXPECT_EQ(ended["userLevel"], 1);
    EXPECT_EQ(ended["levelIndex"], 1);
    EXPECT_EQ(ended["levelDifficulty"], "normal");
    EXPECT_TRUE(ended["levelBadge"].isInteger());
    EXPECT_EQ(Profile::instance().segmentation().skillPhase2AttemptsCount, 1);
}

TEST(LaunchTest, NothingIsCollectedBeforeTheTermsAreAccepted)
{
    Driver game({.remote = Json::Object({{"config_no_such_key", 1}})});
    Launch(game);

    EXPECT_EQ(game.top(), "splash");
    // The unknown remote key brings a warning event in the first test, so an empty list here shows
    // that it was held back.
    EXPECT_EQ(game.TakeEvents(), Json::Array());
    EXPECT_FALSE(exists(game.dataDir() / AttributionService::JOURNAL));
    EXPECT_FALSE(exists(game.dataDir() / MessagingService::JOURNAL));
}

} // namespace
} // namespace rummage
