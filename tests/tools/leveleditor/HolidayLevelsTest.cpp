/*
 * Runs the level editor on the levels of the holiday challenge, which have their own files and
 * titles and a count kept in the save. The tests open a level by its index from 0, drive the
 * editor with keys and taps, and compare the title and the level file, whose number is one higher.
 * Thirty levels make three difficulties of ten steps. Some tests change the saved challenge while
 * a level is open, to see which file the editor then reads or writes.
 */
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "profile/events/ProfileHolidayEvents.h"
#include "tests/tools/leveleditor/LevelEditorTest.h"
#include "tools/leveleditor/model/LevelEditorCursor.h"
#include "tools/leveleditor/sections/GoalsEditor.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Challenge = HolidayChallengeManager;

class HolidayLevelsTest : public LevelEditorTest {
protected:
    /// Counted from 0: the level of step 4 at the second difficulty is 13.
    void OpenHoliday(int index)
    {
        // The cursor and the mode are both set before Load, which takes the level to read from
        // them; the titles are then brought in line with the loaded level. Index 13 is 13 / 10 =
        // 1, the second difficulty, and 13 % 10 = 3, the fourth step.
        LevelEditorCursor::OpenHolidayChallengeLevel("Christmas", index);
        editor().mode = LevelMode::HOLIDAY_CHALLENGE;
        editor().Load();
        screen().UpdateTitles();
    }

    /// The document in the copy's file of a challenge level, numbered from 1.
    static Json HolidayFileOf(int number)
    {
        const std::string name = fmt::format("JSON/HolidayChallenge/Christmas/Level{:02}.json", number);
        const auto text = Files::ReadAt(LevelEditorFolder::Path(name, LevelMode::HOLIDAY_CHALLENGE));
        // A file that cannot be read gives a null document, which a test below uses to show that a
        // file was not created.
        return text ? Json::Parse(*text) : Json();
    }

    // A reference into the saved challenge itself, so a test that assigns to it changes what the
    // editor sees at once.
    static ProfileHolidayChallenge& saved() { return Challenge::saved(); }
};

TEST_F(HolidayLevelsTest, TheArrowsWalkTheChallengesLevelsByOneAndWrapRound)
{
    OpenHoliday(13);
    EXPECT_EQ(game.TextOf("LevelTitle"), "Christmas Level 4 D2 ");
    EXPECT_EQ(editor().level().goals, LevelProperties::FromJson(HolidayFileOf(14)).goals);

    // Each row is (keys, title after them): the step runs 1 to 10 at each difficulty, never 0 or 11.
    const std::pair<std::vector<const char*>, const char*> walks[] = {
        {{"ctrl+right"}, "Christmas Level 5 D2 "},
        {{"ctrl+right", "ctrl+right", "ctrl+right", "ctrl+right", "ctrl+right"}, "Christmas Level 10 D2 "},
        {{"ctrl+right"}, "Christmas Level 1 D3 "},
        {{"ctrl+left", "ctrl+left"}, "Christmas Level 9 D2 "},
    };
    for (const auto& [keys, title] : walks) {
        for (const char* key : keys)
            game.PressKey(key);
        EXPECT_EQ(game.TextOf("LevelTitle"), title);
    }
    // 29 is the last of the 30 levels, so a step forward wraps to index 0 and a step back returns
    // to 29. The goals are compared as well, since a right title alone would not show that the
    // right file was loaded.
    OpenHoliday(29);
    game.PressKey("ctrl+right");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Christmas Level 1 D1 ");
    EXPECT_EQ(editor().level().goals, LevelProperties::FromJson(HolidayFileOf(1)).goals);
    game.PressKey("ctrl+left");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Christmas Level 10 D3 ");
    EXPECT_EQ(editor().level().goals, LevelProperties::FromJson(HolidayFileOf(30)).goals);

    // A challenge of no levels has nowhere to go.
    saved().totalLevelsCount = 0;
    // Wrapping round a count of 0 has no answer, so the key must leave the level where it is.
    game.PressKey("ctrl+right");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Christmas Level 10 D3 ");
    // Nor has one that has ended, whose name is no longer known.
    saved().totalLevelsCount = 30;
    saved().isEventRunning = false;
    game.PressKey("ctrl+right");
    EXPECT_EQ(game.TextOf("LevelTitle"), "??? Level 10 D3 ");
}

TEST_F(HolidayLevelsTest, SavesTheOpenLevelsOwnFileAndKeepsItsDocument)
{
    // The first, a middle and the last level are saved unchanged. They are compared in canonical
    // form, so a different layout of the text does not count as a change.
    for (const int index : {0, 13, 29}) {
        SCOPED_TRACE(index);
        const Json before = HolidayFileOf(index + 1);
        OpenHoliday(index);
        ASSERT_TRUE(editor().Save());
        EXPECT_EQ(Canonical(HolidayFileOf(index + 1)), Canonical(before));
    }

    OpenHoliday(13);
    // Taps a badge that the level does not have, whichever it starts with, so there is a real
    // change to save. The star in the title shows it until then.
    game.Tap(editor().badge() == LevelBadge::HARD ? "BadgeExtreme" : "BadgeHard");
    const LevelBadge badge = editor().badge();
    EXPECT_EQ(game.TextOf("LevelTitle"), "Christmas Level 4 D2* ");
    game.PressKey("ctrl+s");
    EXPECT_FALSE(editor().dirty());
    EXPECT_EQ(LevelProperties::FromJson(HolidayFileOf(14)).badge, badge);
    // The game's own manager is asked too, by index 13 where the file is number 14, so the saved
    // level is also the one that would be played.
    EXPECT_EQ(Challenge::instance().GetLevelProperties("Christmas", 13)->badge, badge);
}

TEST_F(HolidayLevelsTest, ValidatesTheLevelAsItsChallengesStep)
{
    OpenHoliday(13);
    screen().object().GetInChildren<GoalsEditor>()->rows().front()->ChooseItem("noSuchItem");
    ASSERT_FALSE(editor().issues().empty());
    const LevelEditorIssue& issue = editor().issues().front();
    EXPECT_EQ(issue.mode, LevelMode::HOLIDAY_CHALLENGE);
    EXPECT_EQ(issue.id, "Christmas");
    // The issue names the step within its difficulty, 13 % 10 + 1 = 4, and not the index 13 or the
    // file number 14.
    EXPECT_EQ(issue.index, 4);
    EXPECT_FALSE(editor().Save());
}

TEST_F(HolidayLevelsTest, WritesTheChallengesOwnLevelFileWhereverTheSavePointsIt)
{
    OpenHoliday(13);
    const std::filesystem::path root = LevelEditorFolder::Root(LevelMode::HOLIDAY_CHALLENGE);
    // The checks for escaped files start from the parents of this folder and would look in the
    // wrong place if it were empty.
    ASSERT_FALSE(root.empty());
    const auto read = [](std::string_view name) {
        return Files::ReadAt(LevelEditorFolder::Path(name, LevelMode::HOLIDAY_CHALLENGE));
    };
    // Both are read before the loop, because two of its paths name exactly these files and they
    // must come out unchanged.
    const auto catalogue = read(Challenge::DETAILS_PATH);
    const Json firstLevel = HolidayFileOf(1);
    ASSERT_TRUE(catalogue);
    // A restored save may bring any path with it: another file of the folder, or one out of it.
    for (const char* path : {"JSON/HolidayChallengeDetails.json", "JSON/HolidayChallenge/Christmas/Level01.json",
             "../../escaped{0}.json", "JSON/../../../escaped{0}.json", "/tmp/escaped{0}.json"}) {
        SCOPED_TRACE(path);
        // Each round switches the badge, so each save has something new to write, and file 14 can
        // only match if this very save reached it.
        game.Tap(editor().badge() == LevelBadge::HARD ? "BadgeExtreme" : "BadgeHard");
        const LevelBadge badge = editor().badge();
        // The path changes after the level was opened, so the save has to find its file without
        // relying on it.
        saved().levelsPath = path;
        EXPECT_TRUE(editor().Save());
        EXPECT_FALSE(editor().dirty());
        EXPECT_EQ(LevelProperties::FromJson(HolidayFileOf(14)).badge, badge);
    }
    EXPECT_EQ(read(Challenge::DETAILS_PATH), catalogue);
    EXPECT_EQ(HolidayFileOf(1), firstLevel);
    // The {0} in a path would be filled with the level's number, 14. Taken from the root, both
    // relative paths lead two folders up; the folder in between is checked too.
    EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "escaped14.json"));
    EXPECT_FALSE(std::filesystem::exists(root.parent_path().parent_path() / "escaped14.json"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/escaped14.json"));

    // Nor a count of levels past the catalogue's: a level past its last is read from the last, and written there.
    saved().totalLevelsCount = 99;
    OpenHoliday(40);
    EXPECT_EQ(editor().level().goals, LevelProperties::FromJson(HolidayFileOf(30)).goals);
    game.Tap(editor().badge() == LevelBadge::HARD ? "BadgeExtreme" : "BadgeHard");
    ASSERT_TRUE(editor().Save());
    EXPECT_EQ(LevelProperties::FromJson(HolidayFileOf(30)).badge, editor().badge());
    EXPECT_TRUE(HolidayFileOf(41).isNull());
}

TEST_F(HolidayLevelsTest, NeitherCopiesAVariantNorPlaysALockedChallengesLevel)
{
    // Makes level 49 the profile's own saved level. Its easy file is kept to show that the copy
    // asked for on the holiday level did not land there.
    Open(49);
    const Json easy = FileOf(49, LevelDifficulty::EASY);
    OpenHoliday(13);
    game.Tap("MoreButton");
    game.Tap("CopyDifficultyButton");
    game.Wait(0.1);
    EXPECT_EQ(game.top(), "levelEditor");
    EXPECT_EQ(game.TextOf("ToastText"), "Can't copy: a holiday level has no other variant");
    EXPECT_EQ(FileOf(49, LevelDifficulty::EASY), easy);

    // The challenge stays locked for a player whose game has it switched off.
    game.Tap("PlayButton");
    game.Wait(0.1);
    EXPECT_EQ(game.top(), "levelEditor");
    EXPECT_EQ(game.TextOf("ToastText"), "Can't play: the holiday challenge is locked");
}

} // namespace
} // namespace rummage
