/*
 * Plays a new player through the first thirty levels in one session and records each tutorial as
 * it starts, with the level it came in. The listener is in place before the first level, because
 * the first tutorial starts there. The saved profile is then compared with the tutorials that are
 * switched on.
 */
#include "level/tutorials/Tutorial.h"
#include "level/tutorials/TutorialManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rummage {
namespace {

TEST(NewPlayer, TapsThroughThirtyLevelsAndMeetsEveryTutorial)
{
    Driver game;
    // The saved level counts the levels already won, so the one to be played next is one higher.
    const auto nextLevel = [] { return Profile::instance().progress().savedLevel + 1; };
    const Tracked listener;
    std::vector<std::pair<int, std::string>> met;
    Tutorial::OnStarted.Subscribe(listener, [&](Tutorial& tutorial) { met.emplace_back(nextLevel(), tutorial.id()); });

    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE(level);
        game.Play();
        ASSERT_EQ(nextLevel(), level);
        game.Win();
        // After the first win Home is not called, so the next Play has to go on from where that
        // win leaves the player.
        if (level > 1)
            game.Home();
    }

    const std::vector<std::pair<int, std::string>> expected{{1, "basicGameplay"}, {4, "magnet"}, {6, "undo"},
        {8, "clock"}, {9, "shuffle"}, {11, "lightningBolt"}, {12, "extraTime"}, {14, "freezeTime"},
        {16, "superLightning"}, {17, "mysteryBox"}, {21, "enlarger"}, {24, "treasureChest"}, {27, "superBooster"}};
    EXPECT_EQ(met, expected);
    const Json saved = game.SavedProfile();
    EXPECT_EQ(saved["progress"]["level"].asInt(), 30);
    // Those of the features that ship switched off are not met.
    EXPECT_EQ(saved["tutorials"]["completed"].size(),
        static_cast<size_t>(
            std::ranges::count_if(TutorialManager::instance().properties(), &TutorialProperties::isSwitchedOn)));
    EXPECT_EQ(saved["player"]["shownBoostIntroIds"].size(), 6u);
}

} // namespace
} // namespace rummage
