/*
 * Checks a capped stack by itself, then drives the level editor through opening, changing, undoing
 * and saving levels. Level indexes count from zero while titles count from one, and Open without a
 * difficulty takes the normal variant. Edits go in through a slider, a goal row or a popup, and
 * their results are read from the editor's level, its history count, its dirty flag and the file
 * on disk. Tests that expect a file to stay the same read it before saving and compare both states
 * through Canonical.
 */
#include "engine/ui/controls/Slider.h"
#include "level/items/ItemManager.h"
#include "tests/tools/leveleditor/LevelEditorTest.h"
#include "tools/leveleditor/model/DropOutStack.h"
#include "tools/leveleditor/sections/GoalsEditor.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

TEST(DropOutStack, KeepsTheNewestEntriesUpToItsCapacity)
{
    DropOutStack<int> stack(3);
    // Five pushes into three places drop 1 and 2, the oldest. Index 0 is the newest entry, so the
    // stack reads 5, 4, 3, and index 3 throws because it equals the count.
    for (int i = 1; i <= 5; ++i)
        stack.Push(i);
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_THAT((std::vector{stack.GetItem(0), stack.GetItem(1), stack.GetItem(2)}), ElementsAre(5, 4, 3));
    EXPECT_THROW(stack.GetItem(3), std::logic_error);
    EXPECT_EQ(stack.Pop(), 5);
    EXPECT_EQ(stack.Peek(), 4);
    EXPECT_EQ(stack.Count(), 2);
}

TEST_F(LevelEditorTest, AShippedLevelSavedUnchangedKeepsItsDocument)
{
    // Level 230 holds mystery boxes in its goals and on its board, and lies past the item packs' first level.
    for (const int index : {0, 49, 229, 299}) {
        for (const LevelDifficulty difficulty : {LevelDifficulty::NORMAL, LevelDifficulty::EASY}) {
            SCOPED_TRACE(LevelManager::GetPath(index, difficulty));
            // Read before the editor touches the level, since Save writes to the same path and
            // would leave nothing to compare with.
            const Json before = FileOf(index, difficulty);
            Open(index, difficulty);
            EXPECT_EQ(Profile::instance().progress().savedLevel, index);
            ASSERT_TRUE(editor().Save());
            EXPECT_FALSE(editor().dirty());
            EXPECT_EQ(Canonical(FileOf(index, difficulty)), Canonical(before));
        }
    }
}

TEST_F(LevelEditorTest, OpensAndTitlesALevelPastTheItemPacksFirstLevel)
{
    Open(229);
    EXPECT_EQ(game.TextOf("LevelTitle"), "Level 230 (normal)");
    EXPECT_EQ(Profile::instance().progress().savedLevel, 229);
}

TEST_F(LevelEditorTest, UndoTakesBackEachSliderChangeInOneStep)
{
    Open(49);
    Slider& complexity = *screen().Find<Slider>("ComplexitySlider");
    const int original = editor().complexity();
    complexity.setValue(2);
    complexity.setValue(5);
    // The opened state is an entry too: one for it and one for each of the two slider changes make
    // 3.
    EXPECT_EQ(editor().historyCount(), 3);
    EXPECT_TRUE(editor().dirty());

    editor().Undo();
    EXPECT_EQ(editor().complexity(), 2);
    EXPECT_EQ(game.TextOf("ComplexityText"), "2");
    editor().Undo();
    EXPECT_EQ(editor().complexity(), original);
    EXPECT_EQ(editor().historyCount(), 1);
    // With one entry left there is nothing earlier to return to, so a further Undo leaves the
    // opened state in place.
    editor().Undo();
    EXPECT_EQ(editor().complexity(), original);
}

TEST_F(LevelEditorTest, ASaveBlockedByAnErrorLeavesTheFileAndTheChanges)
{
    Open(49);
    const Json before = FileOf(49);
    auto& goals = *screen().object().GetInChildren<GoalsEditor>();
    // An id without an item is an error that makes Save return false. The edit itself stays in the
    // editor, which is why the dirty flag remains set.
    goals.rows().front()->ChooseItem("noSuchItem");
    EXPECT_FALSE(editor().Save());
    EXPECT_TRUE(editor().dirty());
    EXPECT_EQ(Canonical(FileOf(49)), Canonical(before));
    screen().UpdateIssuesButton();
    EXPECT_TRUE(game.IsVisible("IssuesButton"));
    EXPECT_FALSE(screen().Find<PointerHandler>("PlayButton")->isInteractable());

    // Choosing a known item removes the error, so the same editor can save without being reopened.
    goals.rows().front()->ChooseItem("book");
    ASSERT_TRUE(editor().Save());
    EXPECT_EQ(FileOf(49)["goals"][0]["id"].asString(), "book");
}

TEST_F(LevelEditorTest, OverridesKeepEveryEntryInFileOrderAndOfferEachSkillGroup)
{
    Json level = FileOf(9);
    // Two entries share group2 on purpose: repeated skills must neither merge nor change places.
    level.Set("segmentationOverrides",
        Json::Parse(R"([{"skill":"group2","time":1.5},{"skill":"group2","time":2},{"source":"net","board":0.5}])"));
    WriteFile(9, LevelDifficulty::NORMAL, level);
    Open(9);
    const auto overrides = editor().level().segmentationOverrides.overrides;
    // The 3 entries from the file come first, in their order. Four more follow for the skill
    // groups that the file does not name, 3 + 4 = 7; group2 is present already and gets no further
    // entry.
    ASSERT_EQ(overrides.size(), 7u);
    EXPECT_FLOAT_EQ(overrides[0].levelTimeMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(overrides[1].levelTimeMultiplier, 2);
    EXPECT_EQ(overrides[2].sourceSegment, SourceSegment::NET);
    EXPECT_THAT((std::vector{overrides[3].skillSegment, overrides[4].skillSegment, overrides[6].skillSegment}),
        ElementsAre(SkillSegment::GROUP_1, SkillSegment::GROUP_3, SkillSegment::GROUP_5));

    ASSERT_TRUE(editor().Save());
    const auto saved = LevelProperties::FromJson(FileOf(9)).segmentationOverrides.overrides;
    ASSERT_EQ(saved.size(), 7u);
    EXPECT_EQ(saved[2].sourceSegment, SourceSegment::NET);
    EXPECT_FLOAT_EQ(saved[2].boardItemsMultiplier, 0.5f);
}

TEST_F(LevelEditorTest, AChestGoalBringsItsKeyOntoTheBoardOnce)
{
    Open(9);
    // Counts board entries with this id, not the sum of their counts, and reads the editor's level
    // afresh on each call.
    const auto keys = [this] {
        const auto board = editor().level().board.items;
        return std::ranges::count(board, std::string("chestKeyS"), &BoardItemProperties::id);
    };
    // The level must start without this key, or the later count of 1 would not show that the chest
    // brought it.
    ASSERT_EQ(keys(), 0);
    const int steps = editor().historyCount();
    TapContainerSelector(editor().level().goals.items.front().id);
    game.Until("levelEditorSelectContainer");
    game.Tap("SmallChestToggle");
    game.Until("levelEditor");
    EXPECT_EQ(editor().level().goals.items.front().container, ItemContainer::SMALL_CHEST);
    EXPECT_EQ(keys(), 1);
    // One choice in the popup adds two history entries, so a single Undo does not return to the
    // state before it.
    EXPECT_EQ(editor().historyCount(), steps + 2);
    // Running the check again must find the key already there and add no second one.
    editor().CheckTreasureChestKeys();
    EXPECT_EQ(keys(), 1);
}

TEST_F(LevelEditorTest, WritesNothingOutsideItsFolder)
{
    // The first two names climb above the root by "..", the second after entering a folder, and
    // the third is absolute. Path answers such names with an empty path and Write with false.
    for (const char* name : {"../escaped.json", "Levels/../../escaped.json", "/tmp/escaped.json"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(LevelEditorFolder::Path(name).empty());
        EXPECT_FALSE(LevelEditorFolder::Write(name, "{}"));
    }
    // Both relative names would end up here, one folder above the root.
    EXPECT_FALSE(std::filesystem::exists(LevelEditorFolder::Root().parent_path() / "escaped.json"));
    // A ".." is accepted as long as the resolved path stays inside: this one comes back to
    // Levels/Normal.
    EXPECT_TRUE(LevelEditorFolder::Write("Levels/Normal/../Normal/Level0001.json", FileOf(0).Dump()));
}

} // namespace
} // namespace rummage
