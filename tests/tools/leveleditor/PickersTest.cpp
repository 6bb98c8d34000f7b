/*
 * Drives the editor's popups for shape areas, tags and containers, and checks what their choices
 * leave in the level or the item data. A test opens a popup by tapping through the editor or by
 * PopupManager, waits with Until for it to be on top, acts on it, and waits for the editor again
 * where it goes on there. Areas are numbered from 1, with 0 for none, while the view's label
 * points are indexed from 0.
 */
#include "app/windows/PopupManager.h"
#include "engine/ui/controls/Toggle.h"
#include "level/items/ItemManager.h"
#include "tests/tools/leveleditor/LevelEditorTest.h"
#include "tools/leveleditor/popups/items/LevelEditorTagManagerPopup.h"
#include "tools/leveleditor/popups/shapes/LevelEditorSelectShapeAreaPopup.h"
#include "tools/leveleditor/popups/shapes/SelectShapeAreaControl.h"
#include "tools/leveleditor/popups/shapes/ShapeAreaView.h"
#include "tools/leveleditor/sections/GoalsEditor.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

class Pickers : public LevelEditorTest { };

TEST_F(Pickers, AnAreaIsChosenOnTheShapeByKeysAndByPresses)
{
    Open(12); // its goals lie in the heart's one area
    // The goal's id is part of the row's object path, so the path has to be built from the opened
    // level.
    const std::string row = "ItemsContainer/" + editor().level().goals.items.front().id + "/ShapeEditor";
    game.Tap(row);
    game.Until("levelEditorSelectShapeArea");
    auto& control
        = PopupManager::instance().GetPopup<LevelEditorSelectShapeAreaPopup>("levelEditorSelectShapeArea")->control();
    // The shape has one area, so 7 ends at area 1, and 0 clears the choice. Keys leave the popup
    // open, unlike the press on a label below, which chooses and closes.
    game.PressKey("7");
    EXPECT_EQ(control.area(), 1);
    game.PressKey("0");
    EXPECT_EQ(control.area(), 0);
    EXPECT_EQ(game.top(), "levelEditorSelectShapeArea");

    game.Tap("Control/Labels/LabelTemplate");
    EXPECT_EQ(control.area(), 1);
    game.Until("levelEditor");
    EXPECT_EQ(editor().level().goals.items.front().shape, 1);
    EXPECT_TRUE(editor().dirty());
}

TEST_F(Pickers, EachAreaIsFoundWhereTheViewShowsItsNumber)
{
    // Shown directly with its parameters, so the test depends on no level that uses this shape.
    PopupManager::instance().Show("levelEditorSelectShapeArea", {}, {{"shape", "butterfly"}, {"area", 2}});
    game.Until("levelEditorSelectShapeArea");
    const Object& control = *PopupManager::instance().GetCurrentPopup()->object().Find("Control");
    const auto& view = *control.GetInChildren<ShapeAreaView>();
    ASSERT_EQ(view.areaCount(), 2);
    // As on the board, the first wing lies on the left.
    EXPECT_LT(view.LabelPoint(0).x, view.LabelPoint(1).x);
    for (const int index : {0, 1})
        EXPECT_EQ(view.AreaAt(view.LabelPoint(index)), index + 1);
    const Rect rect = view.rectTransform().rect();
    EXPECT_EQ(view.AreaAt(rect.center()), 0); // between the wings
    // One unit in from the lower corner is inside the rectangle but outside both wings; one unit
    // past the upper corner is outside the rectangle itself. Both give 0.
    EXPECT_EQ(view.AreaAt(rect.min + Vec2(1)), 0);
    EXPECT_EQ(view.AreaAt(rect.max + Vec2(1)), 0);
}

TEST_F(Pickers, ATagMadeInTheTagManagerServesTheLevelAtOnce)
{
    Open(49);
    // The address is kept to compare after tagging: pointers to item records held elsewhere must
    // outlive a change of tags.
    const ItemProperties* book = ItemManager::instance().GetProperties("book");
    game.Tap("MoreButton");
    game.Tap("TagsButton");
    game.Until("levelEditorTagManager");
    auto& manager = *PopupManager::instance().GetPopup<LevelEditorTagManagerPopup>("levelEditorTagManager");
    // TagItem takes no tag name; both items go to the tag just added, so AddTag has to come first.
    manager.AddTag("picnic");
    manager.TagItem("book");
    manager.TagItem("cookie");
    game.Tap("DoneButton");
    game.Until("levelEditor");

    const auto& tagged = ItemManager::instance().propertiesByTags();
    // Stops the test here if the tag is missing, since at() below would throw.
    ASSERT_TRUE(tagged.contains("picnic"));
    std::vector<std::string> ids;
    for (const ItemProperties* item : tagged.at("picnic"))
        ids.push_back(item->id);
    EXPECT_THAT(ids, testing::UnorderedElementsAre("book", "cookie"));
    EXPECT_THAT(ItemManager::instance().GetTagsKeys(), testing::Contains("picnic"));
    // The records stay where they were, for whatever holds them.
    EXPECT_EQ(ItemManager::instance().GetProperties("book"), book);

    // A goal of the new tag is no undefined tag for the validator.
    screen().object().GetInChildren<GoalsEditor>()->rows().front()->ChooseItem("!picnic");
    for (const LevelEditorIssue& issue : editor().issues())
        EXPECT_EQ(issue.description.find("Undefined tag"), std::string::npos) << issue.description;
}

TEST_F(Pickers, AKeyCannotBePutInTheChestThatItOpens)
{
    // The goals' first row is in sight.
    auto& goals = *screen().object().GetInChildren<GoalsEditor>();
    for (const auto& [id, chestShown] : {std::pair("chestKeyS", false), std::pair("book", true)}) {
        // Replaces the section's rows with a single goal that has no container, which is why
        // NoneToggle is expected to be on.
        goals.Load({{{.id = id, .count = 3}}});
        // Gives the new row a frame before its selector is tapped.
        game.Step();
        TapContainerSelector(id);
        game.Until("levelEditorSelectContainer");
        EXPECT_EQ(game.IsVisible("SmallChestToggle"), chestShown) << id;
        EXPECT_TRUE(PopupManager::instance().GetCurrentPopup()->Find<Toggle>("NoneToggle")->isOn());
        // Leaves the popup without choosing, so the goal must keep no container. The check after
        // the loop sees the last goal loaded, "book".
        game.Back();
        game.Until("levelEditor");
    }
    EXPECT_EQ(goals.Save().items.front().container, ItemContainer::NONE);
}

} // namespace
} // namespace rummage
