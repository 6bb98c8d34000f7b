/*
 * Checks the editor screen as a user handles it, by taps, keys and the mouse wheel. Tests open a
 * level, make it dirty where that matters, and follow which popup comes on top and what the title
 * and toast say. The dirty flag decides the path: with unsaved changes, reloading menu lines first
 * ask, and copying to the other variant is refused until the level is saved.
 */
#include "app/windows/PopupManager.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/Input.h"
#include "tests/tools/leveleditor/LevelEditorTest.h"

namespace rummage {
namespace {

class Screen : public LevelEditorTest { };

TEST_F(Screen, AsksBeforeAnythingThatReloadsDropsUnsavedChanges)
{
    Open(49);
    game.Tap("BadgeHard");
    // The rest depends on unsaved changes; without them no question would come up.
    ASSERT_TRUE(editor().dirty());
    for (const char* button : {"ItemBrowserButton", "TagsButton", "ReplaceItemButton", "ReplaceAllItemsButton"}) {
        SCOPED_TRACE(button);
        // Some of the menu's lines leave it open.
        if (!game.IsVisible("ContextMenu"))
            game.Tap("MoreButton");
        game.Tap(button);
        game.Until("levelEditorUnsavedChanges");
        game.Tap("CancelButton");
        game.Until("levelEditor");
        // Cancelling must keep the changes, which also lets the next button meet the same dirty
        // level.
        EXPECT_TRUE(editor().dirty());
    }
    game.Tap("MoreButton");
    game.Tap("ItemBrowserButton");
    game.Until("levelEditorUnsavedChanges");
    game.Tap("ConfirmButton");
    game.Until("levelEditorItemBrowser");
}

TEST_F(Screen, CopiesASavedVariantOntoTheOtherOnly)
{
    Open(49);
    game.Tap("BadgeHard");
    game.Tap("MoreButton");
    game.Tap("CopyDifficultyButton");
    EXPECT_EQ(game.top(), "levelEditor");
    // Gives the toast time to appear before its text is read; the refusal opens no popup to wait
    // for.
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("ToastText"), "Can't copy: Level has unsaved changes");

    // Saving clears the unsaved changes, so the same menu line now leads to the warning instead of
    // the refusal.
    game.PressKey("ctrl+s");
    game.Tap("MoreButton");
    EXPECT_EQ(game.TextOf("CopyDifficultyButtonText"), "Copy to Easy");
    game.Tap("CopyDifficultyButton");
    game.Until("levelEditorCopyToEasyWarning");
    game.Tap("ConfirmButton");
    game.Until("levelEditor");
    EXPECT_EQ(Canonical(FileOf(49, LevelDifficulty::EASY)), Canonical(FileOf(49)));
    // After the copy the editor has moved to the variant that was written.
    EXPECT_EQ(game.TextOf("LevelTitle"), "Level 50 (easy)");
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("ToastText"), "Copied Normal to Easy");
}

TEST_F(Screen, TheArrowsWrapRoundTheCatalogueAndEscapeClosesTheMenuFirst)
{
    const int last = LevelManager::instance().count() - 1;
    Open(0);
    game.PressKey("ctrl+left");
    // Going left from index 0 reaches the last index, and the title adds one to it. Going right
    // from there returns to level 1.
    EXPECT_EQ(game.TextOf("LevelTitle"), fmt::format("Level {} (normal)", last + 1));
    game.PressKey("ctrl+right");
    EXPECT_EQ(game.TextOf("LevelTitle"), "Level 1 (normal)");

    game.Tap("MoreButton");
    // The first Back closes just the open menu; a second one is needed to leave the editor.
    game.Back();
    EXPECT_FALSE(game.IsVisible("ContextMenu"));
    EXPECT_EQ(game.top(), "levelEditor");
    game.Back();
    game.WaitFor("the screen before", [this] { return game.top() != "levelEditor"; });
    // The last level opened had index 0, so leaving must put back 49 instead of keeping what the
    // editor last opened.
    EXPECT_EQ(Profile::instance().progress().savedLevel, 49);
}

TEST_F(Screen, TheKeysBoxIsLeftByItsCloseButtonAsAMouseWouldLeaveIt)
{
    game.Tap("ShowButton");
    ASSERT_TRUE(game.IsVisible("Shortcuts/Content"));
    game.Tap("Shortcuts/CloseButton");
    EXPECT_FALSE(game.IsVisible("Shortcuts/Content"));
    EXPECT_EQ(game.top(), "levelEditor");
    // Closing is not final: the same button has to bring the box back.
    game.Tap("ShowButton");
    EXPECT_TRUE(game.IsVisible("Shortcuts/Content"));
}

TEST_F(Screen, AWheelNotchMovesTheEditorsListsTwentyUnits)
{
    // Turns the wheel one notch at a point of the view the pointer can reach and returns how far
    // the offset moved. The wait lets the scrolling finish. The list needs at least 20 units left
    // to scroll, or the result falls short.
    const auto wheelOnce = [this](ScrollView& view) {
        const float before = view.offset().y;
        Input::TurnWheel(*Input::ReachablePoint(view.object()), -1);
        game.Wait(0.5f);
        return view.offset().y - before;
    };
    Open(49);
    EXPECT_NEAR(wheelOnce(*screen().object().Find("Form")->GetInChildren<ScrollView>()), 20, 0.5f);
    game.Tap("LoadButton");
    game.Until("levelEditorSelectLevel");
    // The list in the level popup must move as far as the form does, within half a unit.
    EXPECT_NEAR(wheelOnce(*PopupManager::instance().GetCurrentPopup()->object().GetInChildren<ScrollView>()), 20, 0.5f);
}

} // namespace
} // namespace rummage
