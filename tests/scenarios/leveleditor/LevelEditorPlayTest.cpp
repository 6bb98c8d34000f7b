// A designer opens a level, changes it, saves, reloads and play-tests it, all by taps and keys: a standard level, and
// a holiday challenge level.
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/Fader.h"
#include "engine/io/Files.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/PointerHandler.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "level/Level.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"
#include "profile/events/ProfileHolidayEvents.h"
#include "tests/driver/Driver.h"
#include "tools/leveleditor/model/LevelEditorFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace rummage {
namespace {

LevelProperties SavedLevel(int index)
{
    const auto text = Files::ReadAt(LevelEditorFolder::Path(LevelManager::GetPath(index, LevelDifficulty::NORMAL)));
    return LevelProperties::FromJson(Json::Parse(text.value_or("null")));
}

/// The saved file of a holiday challenge level, numbered from 1.
LevelProperties SavedChallengeLevel(int number)
{
    const std::string name = fmt::format("JSON/HolidayChallenge/Christmas/Level{:02}.json", number);
    const auto text = Files::ReadAt(LevelEditorFolder::Path(name, LevelMode::HOLIDAY_CHALLENGE));
    return LevelProperties::FromJson(Json::Parse(text.value_or("null")));
}

/// Opens the first level that a search finds in the picker's list of that mode.
void OpenByPicker(Driver& game, std::string_view modeButton, std::string_view search)
{
    game.Tap("LoadButton");
    game.Until("levelEditorSelectLevel");
    if (game.CanTap(modeButton))
        game.Tap(modeButton);
    game.Tap("SearchInputField");
    game.Type(search);
    game.Tap("Element 0000");
    game.Until("levelEditor");
}

/// The pixel at a fraction of an object's rectangle.
Vec2 PixelIn(std::string_view name, Vec2 fraction)
{
    const Object* object = ScreenManager::instance().GetCurrentScreen()->object().Find(name);
    const Rect box = object->Get<RectTransform>()->worldRect();
    return Display::CanvasToPixel(box.min + (box.max - box.min) * fraction);
}

/// As the game's start option opens it: over a new player's first level, which is hidden before it fades in.
TEST(LevelEditorPlay, TheEditorOpenedAtStartIsSeenAndNotLeftBehindTheFade)
{
    Driver game{{.profile = PlayerAtLevel(1), .screenOverFirst = "levelEditor"}};
    game.Until("levelEditor");
    game.Wait(2);
    EXPECT_FALSE(Fader::instance().showing());
    EXPECT_EQ(game.TextOf("LevelTitle"), "Level 1 (normal)");
}

TEST(LevelEditorPlay, ADesignerChangesALevelSavesItAndPlaysWhatWasSaved)
{
    // A designer who has skipped the tutorial of the clock, which level 30 holds too: the game would play that
    // tutorial's level in place of the player's own.
    Json player = PlayerAtLevel(50);
    Json completed = Json::Array();
    for (const Json& id : player["tutorials"]["completed"].items()) {
        if (id.asString() != "clock")
            completed.Add(id);
    }
    player.Edit("tutorials").Set("completed", std::move(completed));
    Driver game{{.profile = player}};
    game.Show("levelEditor");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Level 50 (normal)");

    OpenByPicker(game, "StandardModeButton", "30 normal");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Level 30 (normal)");
    const LevelProperties shipped = SavedLevel(29);
    const bool wasHard = shipped.badge == LevelBadge::HARD;
    const LevelBadge badge = wasHard ? LevelBadge::EXTREME : LevelBadge::HARD;

    game.Tap(wasHard ? "BadgeExtreme" : "BadgeHard");
    game.Drag(PixelIn("DurationSlider", {0.5f, 0.5f}), PixelIn("DurationSlider", {1.2f, 0.5f}));
    EXPECT_EQ(game.TextOf("DurationText"), "10:00");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Level 30 (normal)*");
    // The drag recorded a step for every notch that it passed.
    game.PressKey("ctrl+z");
    EXPECT_EQ(game.TextOf("DurationText"), "9:45");
    game.Drag(PixelIn("DurationSlider", {0.5f, 0.5f}), PixelIn("DurationSlider", {1.2f, 0.5f}));

    game.PressKey("ctrl+s");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Level 30 (normal)");
    EXPECT_EQ(SavedLevel(29).badge, badge);
    EXPECT_EQ(SavedLevel(29).duration, 600);
    EXPECT_EQ(SavedLevel(29).goals, shipped.goals);

    game.Tap("BadgeNone");
    game.PressKey("ctrl+r");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Level 30 (normal)");
    EXPECT_TRUE(ScreenManager::instance().GetCurrentScreen()->Find<PointerHandler>("BadgeNone")->isInteractable());

    game.Tap("PlayButton");
    game.Until("game");
    game.WaitFor("the level", [] { return Level::current() && Level::current()->state() == Level::State::GAME_ON; });
    EXPECT_EQ(Level::current()->originalIndex(), 29);
    EXPECT_EQ(Level::current()->badge(), badge);
    EXPECT_FLOAT_EQ(Level::current()->duration(), 600);
    EXPECT_EQ(Profile::instance().progress().savedLevel, 29);

    // The copy outlives the run, and the editor opens on it again.
    game.Restart();
    game.Show("levelEditor");
    EXPECT_EQ(SavedLevel(29).badge, badge);
}

TEST(LevelEditorPlay, ADesignerChangesAHolidayChallengeLevelAndPlaysWhatWasSaved)
{
    DriverOptions options{.profile = PlayerAtLevel(50)};
    // Unlocked from the first level on, where the game would resume a saved game in place of a new start.
    options.config = Json::Object({{"holidayChallenges.enabled", true}, {"holidayChallenges.minimumLevel", 1}});
    Driver game(std::move(options));
    game.Show("levelEditor");

    OpenByPicker(game, "HolidayChallengeModeButton", "christmas level 14");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Christmas Level 4 D2 ");
    const LevelProperties shipped = SavedChallengeLevel(14);
    const std::string goal = shipped.goals.items.front().id;
    const int count = shipped.goals.items.front().count;

    game.Tap(shipped.badge == LevelBadge::HARD ? "BadgeExtreme" : "BadgeHard");
    const LevelBadge badge = shipped.badge == LevelBadge::HARD ? LevelBadge::EXTREME : LevelBadge::HARD;
    game.Tap("ItemsContainer/" + goal + "/PlusButton");
    game.Tap("ItemsContainer/" + goal + "/PlusButton");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Christmas Level 4 D2* ");
    game.PressKey("ctrl+z");
    game.PressKey("ctrl+s");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Christmas Level 4 D2 ");
    EXPECT_EQ(SavedChallengeLevel(14).badge, badge);
    EXPECT_EQ(SavedChallengeLevel(14).goals.items.front().count, count + 3);
    EXPECT_EQ(SavedChallengeLevel(14).duration, shipped.duration);
    EXPECT_EQ(SavedChallengeLevel(14).board, shipped.board);

    // Away and back by the arrows, to the file as saved.
    game.PressKey("ctrl+right");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Christmas Level 5 D2 ");
    game.PressKey("ctrl+left");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Christmas Level 4 D2 ");

    int goals = 0;
    for (const GoalItemProperties& item : SavedChallengeLevel(14).goals.items)
        goals += item.count;
    // A restored save may name another file for the challenge's levels, or one that cannot be read: the play test
    // plays the one saved all the same, by a designer at any level of their own.
    const std::pair<const char*, int> cases[]
        = {{"JSON/HolidayChallenge/Christmas/Level01.json", 49}, {"../../missing{0}.json", 0}};
    for (const auto& [path, savedLevel] : cases) {
        SCOPED_TRACE(path);
        HolidayChallengeManager::saved().levelsPath = path;
        Profile::instance().progress().savedLevel = savedLevel;
        game.Tap("PlayButton");
        game.Until("game");
        game.WaitFor(
            "the level", [] { return Level::current() && Level::current()->state() == Level::State::GAME_ON; });
        EXPECT_TRUE(Level::current()->isChallengeLevel());
        EXPECT_EQ(Level::current()->badge(), badge);
        EXPECT_FLOAT_EQ(Level::current()->duration(), shipped.duration);
        EXPECT_EQ(Level::current()->goals().total(), goals);

        game.Restart();
        game.Show("levelEditor");
        EXPECT_EQ(SavedChallengeLevel(14).badge, badge);
        OpenByPicker(game, "HolidayChallengeModeButton", "christmas level 14");
    }
}

} // namespace
} // namespace rummage
