// A level's three endings, by taps on the real game screen.
#include "tests/driver/Driver.h"
#include "tests/driver/Player.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

// Shows the game screen and returns only once the level reports GAME_ON, so the taps and readings
// that follow meet a level in play.
void Begin(Driver& driver)
{
    driver.Show("game");
    driver.WaitFor("play to begin", [] { return Player::DescribeLevel()["state"] == "GAME_ON"; });
}

// Keeps the events' order and gives an empty list when none has that name, so callers check the
// size before they index.
std::vector<Json> ParametersOf(const Json& events, std::string_view name)
{
    std::vector<Json> found;
    for (const Json& event : events.items()) {
        if (event["name"] == name)
            found.push_back(event["params"]);
    }
    return found;
}

TEST(PlayByTaps, AHardLevelIsWonSavedAndReported)
{
    Driver driver({.profile = PlayerAtLevel(15)});
    Begin(driver);
    driver.Win();
    driver.Wait(1);

    // Saved progress counts from 0: level 15 is stored as 14, and the win moves it on to 15.
    EXPECT_EQ(driver.SavedProfile()["progress"]["level"], 15);
    const Json events = driver.TakeEvents();
    const auto started = ParametersOf(events, "levelStarted"), ended = ParametersOf(events, "levelEnded");
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["levelGoalsCollected"], started[0]["levelGoalSize"]);
    EXPECT_EQ(ended[0]["levelStarScore"], 3);
}

TEST(PlayByTaps, ALevelIsLostOnAFullTray)
{
    Driver driver({.profile = PlayerAtLevel(10)});
    Begin(driver);
    // Read before the first tap, as the baseline for the seven items that end up in the tray.
    const int items = Player::DescribeLevel()["items"].asInt();
    driver.FillTray();

    const Json level = driver.State()["level"];
    EXPECT_EQ(level["state"], "DEFEAT_COLLECTOR_FULL");
    EXPECT_EQ(level["tray"].size(), 7u);
    EXPECT_EQ(level["items"], items - 7);
    // Still 9, the stored form of level 10: a loss does not advance the player.
    EXPECT_EQ(driver.SavedProfile()["progress"]["level"], 9);
}

TEST(PlayByTaps, ALevelIsLostOnTimeWhenTheTapsAreTooSlow)
{
    // Leaves a twentieth of the level's time, so 200 seconds would become 10, and clocks add none
    // back.
    const Json tenSeconds = Json::Object({{"game.levelTimeMultiplier", 0.05f}, {"game.elements.clock.timeAdded", 0},
        {"game.levelTimeCapEnabled", false}});
    Driver driver({.profile = PlayerAtLevel(15), .config = tenSeconds});
    Begin(driver);
    // Win throws when the level ends in defeat, and the driver can still be asked for the final
    // state.
    EXPECT_THROW(driver.Win(), DriverError);

    const Json level = driver.State()["level"];
    EXPECT_EQ(level["state"], "DEFEAT_TIME_UP");
    EXPECT_EQ(level["timeRemaining"], 0);
    EXPECT_EQ(driver.SavedProfile()["progress"]["attempts"], 1);
}

} // namespace
} // namespace rummage
