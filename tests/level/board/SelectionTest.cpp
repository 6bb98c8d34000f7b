/*
 * Drives the picking of items by finger, from touch to the OnSelected event. SetUp lays an apple
 * and a grape side by side and records the id of each selected item; the tests then press, move
 * and lift at screen points and compare that record. Nothing takes a selected item off the board
 * here, so the same one can be pressed again. The last test compares picking with the rendered
 * picture instead.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/ModelRenderer.h"
#include "tests/level/board/BoardFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SelectionTest : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        // Hands over a function rather than a list, so a test can change the tray after SetUp.
        selection->Init([this] { return tray; });
        selection->setPicking(true);
        apple = Lay("new_apple", -1, 0);
        grape = Lay("new_grape", 1, 0);
        Item::OnSelected.Subscribe(*selection, [this](Item& item) { selected.push_back(item.id()); });
    }

    // Projects the item's present position, so the point has to be taken anew once the item has
    // moved.
    static Vec2 PointOf(const Ref<Item>& item) { return Camera::main()->WorldToScreenPoint(item->object().position()); }

    // The frames after the touch let it take effect before a test looks at the result.
    void Press(Vec2 point)
    {
        Input::FingerDown(point);
        Step(2);
    }

    void Lift(Vec2 point)
    {
        Input::FingerUp(point);
        Step(3);
    }

    Selection::Ids tray;
    std::vector<std::string> selected;
    Ref<Item> apple, grape;
};

TEST_F(SelectionTest, TheItemUnderTheFingerIsHeldAndSelectedWhenItLifts)
{
    Press(PointOf(apple));
    EXPECT_TRUE(apple->isHeld());
    // The hold passes to whatever is under the finger: the apple is let go and the grape grows to
    // 1.1 times its size, but nothing is selected before the lift.
    Input::FingerMove(PointOf(grape));
    RunFor(0.5f);
    EXPECT_EQ(apple->state(), Item::State::IDLE);
    EXPECT_NEAR(grape->object().localScale().x / apple->object().localScale().x, 1.1f, 1e-4f);
    EXPECT_THAT(selected, IsEmpty());
    Lift(PointOf(grape));
    EXPECT_THAT(selected, ElementsAre("new_grape"));

    // Down and up with no frame between them still count as a tap.
    Input::FingerDown(PointOf(apple));
    Lift(PointOf(apple));
    Press(PointOf(grape));
    // Lifting where there is no item selects nothing, though the grape was held until then.
    Lift({0, 400});
    EXPECT_THAT(selected, ElementsAre("new_grape", "new_apple"));
}

TEST_F(SelectionTest, ATapOnAButtonDoesNotReachTheItemBeneath)
{
    AddAsset("Templates/Cover.xml", R"(<Canvas><Object with="Button"/></Canvas>)");
    int clicks = 0;
    Templates::Instantiate("Cover", root())->GetInChildren<Button>()->OnClick.Subscribe(*selection, [&] { ++clicks; });
    Press(PointOf(apple));
    Lift(PointOf(apple));
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(selected, IsEmpty());
}

TEST_F(SelectionTest, SwitchingOffSelectsTheHeldItemAndResetDoesNot)
{
    Press(PointOf(apple));
    // Forgets the held apple, so the lift that follows has nothing to select.
    selection->Reset();
    Lift(PointOf(apple));
    Press(PointOf(grape));
    selection->setPicking(false);
    Step();
    EXPECT_THAT(selected, ElementsAre("new_grape"));
}

TEST_F(SelectionTest, AnItemThatTheMagnetTakesFromUnderTheFingerIsNeitherDroppedNorSelected)
{
    const Vec2 point = PointOf(apple);
    Press(point);
    apple->Magnetically(*board->object().Find("Tray"));
    Lift(point);
    RunFor(1);
    // The reference turns false once the item has been destroyed, which happens at the end of its
    // flight.
    EXPECT_FALSE(apple);
    EXPECT_THAT(selected, IsEmpty());
}

TEST_F(SelectionTest, TheAssistPrefersAKindInTheTrayOnlyAsConfigured)
{
    tray = {"new_grape"};
    Configure("game.selectionAssist.assistCastRadius", 0.25f);
    // The finger is on the apple both times. With onlyOnEmpty the item directly under it wins;
    // without it, the grape wins because its kind is in the tray.
    for (bool onlyOnEmpty : {true, false}) {
        Configure("game.selectionAssist.onlyOnEmpty", onlyOnEmpty);
        Press(PointOf(apple));
        Lift(PointOf(apple));
    }
    EXPECT_THAT(selected, ElementsAre("new_apple", "new_grape"));
}

TEST_F(SelectionTest, WhatIsPickedInAHeapIsWhatIsDrawnThere)
{
    LoadHeap(120);
    Settle();
    // Two colours are enough to notice a wrong pick, though a mix-up between kinds of the same
    // colour goes unseen.
    const auto isRed = [](const Item* item) { return item->id().size() % 2 == 0; };
    for (const Item* item : board->items())
        item->object().Get<ModelRenderer>()->look
            = {.overlay = Rgb(isRed(item) ? 0xFF0000 : 0x00FF00), .shadowed = false};
    const Bitmap screen = Renderer::CaptureScreen().value();

    int seen = 0, wrong = 0;
    for (int y = 260; y < 940; y += 13) {
        for (int x = 20; x < 520; x += 13) {
            // Pure red or green differs by 255 between the channels, an even mix by about 0.
            const Pixel pixel = screen.at(x, y);
            // Pixels on an edge mix two colours.
            if (std::abs(pixel.r - pixel.g) < 130)
                continue;
            // The half moves the point from the pixel's corner to its centre, where its colour was
            // sampled.
            const Item* item = selection->GetItemUnderCursor(Display::PixelToCanvas(Vec2(x, y) + 0.5f));
            ++seen;
            wrong += !item || isRed(item) != (pixel.r > pixel.g);
        }
    }
    // The grid has 53 * 39 = 2067 points. Without this, a nearly empty picture would pass, as
    // there would be hardly a pick to get wrong.
    EXPECT_GT(seen, 1000);
    // One in 200 may differ, so 5 of 1000.
    EXPECT_LE(wrong, seen / 200);
}

} // namespace
} // namespace rummage
