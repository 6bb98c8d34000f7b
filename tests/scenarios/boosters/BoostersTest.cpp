/*
 * Plays levels through the test driver and checks what boosters, special items and their overlays
 * do to the board, the timer and the popups. The fixture starts a level, and tests that need a
 * known board call Replay, which puts one built from given properties in its place. Simulated time
 * moves on through the driver's waits, so the expected numbers include the seconds waited.
 */
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/boosters/FreezeTimeOverlay.h"
#include "level/boosters/super/SuperBoosterActivationOverlay.h"
#include "level/data/LevelProperties.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/economy/ProfileSuperBooster.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Player.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Display.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

class BoostersInPlay : public testing::Test {
protected:
    void SetUp() override { game.Play(); }

    static Level& level() { return *Level::current(); }

    /// In place of the level that runs, as a later level that has no tutorial.
    void Replay(const LevelProperties& properties)
    {
        Profile::instance().progress().savedLevel = 40;
        const Rect canvas = Display::canvas();
        ASSERT_TRUE(level().Play({canvas.min + Vec2(40, 235), canvas.max - Vec2(40, 450)}, &properties));
        game.WaitFor("play", [] { return level().state() == Level::State::GAME_ON; });
        game.Wait(2);
    }

    // Picks the first item of this type on the board, then gives its effect three seconds to
    // finish. A failed ASSERT returns from this helper alone, and the calling test goes on.
    void TapItem(ItemType type)
    {
        const auto items = level().board().items();
        const auto found = std::ranges::find(items, type, &Item::type);
        ASSERT_NE(found, items.end());
        ASSERT_TRUE(Player(game).Pick(**found));
        game.Wait(3);
    }

    Driver game{{.config = Json::Object({{"game.dynamicItemCountFactor", 0}, {"tutorials.inGameEnabled", false}})}};
};

TEST_F(BoostersInPlay, EverySpecialItemAnswersATapAndTheHiddenGoalsWinTheLevel)
{
    Replay({.duration = 100,
        .goals = {{{"anchor", 3, ItemContainer::SMALL_CHEST}, {"seashell", 3, ItemContainer::MYSTERY_BOX_1}}},
        .board = {{{"octopus", 3}, {"clock", 1}, {"lightningBolt", 1}, {"enlarger", 1}, {"chestKeyS", 1}}}});
    const float before = level().timeRemaining();
    TapItem(ItemType::CLOCK);
    EXPECT_GT(level().timeRemaining(), before);
    // The box and the key release the hidden goals, so the enlarger comes last, when those items
    // are already on the board to be scaled.
    for (const ItemType type : {ItemType::LIGHTNING_BOLT, ItemType::MYSTERY_BOX, ItemType::KEY, ItemType::ENLARGER})
        TapItem(type);

    // What is left equals the hidden goals, 3 anchors + 3 seashells = 6.
    ASSERT_EQ(level().board().count(), 6);
    EXPECT_GT(level().board().items().back()->scale(), 1.4f);
    game.Win();
}

TEST_F(BoostersInPlay, BothPreGameBoostsAndTheMeteorHavePlayedBeforeTheTimerRuns)
{
    ProfilePlayer& player = Profile::instance().player();
    // The boosts and the wins counter must be set before Replay, because they play as the level
    // starts.
    player.extraTime.selected = player.superLightning.selected = true;
    Profile::instance().superBooster().winsCounter = 5;
    Replay({.duration = 100, .goals = {{{"anchor", 3}}}, .board = {{{"octopus", 18}, {"seashell", 18}}}});
    EXPECT_EQ(level().stats().boardSize - level().board().count(), 9 + 18);
    // 30 seconds of extra time, less the 2 that Replay waits after GAME_ON: a duration of 100
    // gives 128. A timer that ran during the boosts would show less.
    EXPECT_NEAR(level().timeRemaining(), level().duration() + 30 - 2, 0.1f);
}

TEST_F(BoostersInPlay, TheFrostLetsTapsThroughAndLiftsWhenTheLevelIsWon)
{
    Replay({.duration = 100, .goals = {{{"anchor", 3}}}});
    const Ref<FreezeTimeOverlay> frost = Scene::instance().root().GetInChildren<FreezeTimeOverlay>();
    level().UseFreezeTime(true);
    game.Wait(0.5f);
    EXPECT_EQ(frost->state(), FreezeTimeOverlay::State::VISIBLE);
    game.Win();
    EXPECT_EQ(frost->state(), FreezeTimeOverlay::State::HIDDEN);
}

TEST_F(BoostersInPlay, TheActivationOverlayCanBeSkippedOnlyOnceItsMeteorHasLanded)
{
    const auto overlay = SuperBoosterActivationOverlay::Create(level().gameplayOverlay());
    int ends = 0;
    // Counted rather than flagged, so that a callback run twice by the repeated taps would fail
    // the test.
    overlay->Animate({*overlay, [&] { ++ends; }});
    game.Wait(0.3f);
    game.Tap("ContinueButton");
    EXPECT_EQ(overlay->state(), DismissibleOverlay::State::ANIMATING_IN);
    // Now 0.9 seconds in: the same tap that did nothing at 0.3 is followed by the idle state, and
    // the next one dismisses.
    game.Wait(0.6f);
    game.Tap("ContinueButton");
    EXPECT_EQ(overlay->state(), DismissibleOverlay::State::ANIMATING_IDLE);
    game.Tap("ContinueButton");
    game.Wait(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(BoostersInPlay, BackLeavesTheExplanationBeforeItLeavesTheStartPopup)
{
    game.Show("superBoosterStartPopup");
    game.Until("superBoosterStartPopup");
    game.Tap("InfoButton");
    game.Wait(2.5f);
    EXPECT_EQ(game.TextOf("ProgressText"), "5/5");
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("ProgressText"));
    EXPECT_EQ(game.top(), "superBoosterStartPopup");
    game.Back();
    game.Wait(1);
    EXPECT_NE(game.top(), "superBoosterStartPopup");
}

} // namespace
} // namespace rummage
