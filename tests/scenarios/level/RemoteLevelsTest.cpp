/*
 * Starts the game with remote values for one level and for the loop pattern, then reads both back
 * through the level catalogue.
 */
#include "level/data/LevelManager.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

TEST(RemoteLevels, RemoteConfigurationReachesTheCatalogueAtStartUp)
{
    DriverOptions options;
    options.profile = PlayerAtLevel(5);
    options.remote = Json::Object({
        {"levels", R"({"5": {"duration": 55, "goals": [{"id": "pig"}]}})"},
        {"levelLoopPattern", "[9]"},
    });
    Driver game(options);
    // IsAlive comes first because the manager may not exist yet while the game starts.
    game.WaitFor(
        "the remote level", [] { return LevelManager::IsAlive() && LevelManager::instance().stats().engageCount > 0; });

    const LevelManager& levels = LevelManager::instance();
    // Indices count from 0, so 4 is the level keyed "5".
    EXPECT_EQ(levels.GetProperties(4, LevelDifficulty::NORMAL).value().duration, 55);
    EXPECT_EQ(levels.GetProperties(levels.count(), LevelDifficulty::NORMAL, true).value().badge, LevelBadge::EXTREME);
}

} // namespace
} // namespace rummage
