/*
 * Drives the colouring canvas through real taps and colour choices and compares what is drawn with
 * what the save records. The fixture builds a small copy of the screen's object tree, and the
 * tests paint by page pixel: the pixel is looked up as an area, the area's picture is repainted,
 * and a record goes to the saved operations. Reopening the canvas or relaunching the game then
 * rebuilds the picture from those records alone. A colour therefore has to be selected before a
 * tap can paint.
 */
#include "features/events/pictures/coloring/ColoringManager.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Object.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Input.h"
#include "features/events/pictures/coloring/canvas/TexturePixelPicker.h"
#include "profile/Profile.h"
#include "tests/features/events/pictures/coloring/ColoringFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

// The shipped page's areas: the sky, the ground, and the two bands of the pot.
constexpr glm::ivec2 SKY{60, 261};
constexpr glm::ivec2 GROUND{60, 71};
constexpr glm::ivec2 POT_TOP{256, 191};
constexpr glm::ivec2 POT_BOTTOM{256, 151};
constexpr glm::ivec2 OUTLINE{256, 131}; // the line across the pot

// Page positions in these tests are pixels of the page, not of an area's own picture; ShownAt
// converts between the two.
class ColoringCanvasFixture : public ColoringFixture {
protected:
    void SetUp() override
    {
        ColoringFixture::SetUp();
        Open();
    }

    /// The canvas as the screen holds it.
    void Open()
    {
        // Background and Foreground carry their components before ColoringManager is added to the
        // root, so the manager finds a complete tree when it starts.
        Object& root = scene().root().AddChild("CanvasContainer");
        root.Add<RectTransform>().setSize({512, 512});
        Object& background = root.AddChild("Background");
        background.Add<Image>();
        background.Add<TexturePixelPicker>();
        // The same 512 by 512 as the root, which makes one canvas unit one page pixel; the test
        // that taps the drawn page depends on it.
        background.Get<RectTransform>()->setSize({512, 512});
        root.AddChild("ColoringContainer");
        root.AddChild("Foreground").Add<Image>();
        m_canvas = root.Add<ColoringManager>();
        // Lets the new canvas run one step before a test touches it.
        Step();
    }

    // Rebuilds the canvas within one session, so the picture must come from the saved operations
    // and not from textures in memory. The step between lets the old tree go before a new one is
    // added.
    void Reopen()
    {
        m_canvas->object().Destroy();
        Step();
        Open();
    }

    void Select(int colorId) { coloring().SetCurrentColor(*coloring().properties()->FindColor(colorId)); }
    void Tap(glm::ivec2 pixel) { m_canvas->OnPixelPicked(pixel); }
    int AreaAt(glm::ivec2 pixel) const { return m_canvas->pixelInfo()->GetFillAreaId(pixel); }
    /// The colour of an area's picture over that page pixel.
    Color ShownAt(glm::ivec2 pixel) const
    {
        const int area = AreaAt(pixel);
        // An area's texture covers only the area's bounding box, so the page pixel is shifted by
        // the box's corner. With a box starting at (200, 150), page pixel (256, 191) is read at
        // (56, 41).
        const PixelRect bounds = m_canvas->pixelInfo()->GetAreaBounds(area);
        return m_canvas->areaTexture(area)->Read(pixel.x - bounds.xMin, pixel.y - bounds.yMin);
    }

    Ref<ColoringManager> m_canvas;
};

TEST_F(ColoringCanvasFixture, APaintReplacesTheAreasLastAndLeavesItsNeighbours)
{
    ASSERT_TRUE(m_canvas->pixelInfo());
    EXPECT_EQ(m_canvas->pixelInfo()->areaCount(), 17);
    // With no colour selected a tap must leave no record.
    Tap(SKY);
    EXPECT_TRUE(saved().savedOperations.empty()) << "no colour is selected";

    Select(1);
    Tap(POT_TOP);
    Select(4);
    // Another pixel of the same band, 20 to the right: the second paint must replace the first for
    // the area, wherever the finger lands in it.
    Tap(POT_TOP + glm::ivec2(20, 0));
    Tap(POT_BOTTOM);
    Tap(OUTLINE);
    // Despite the name, this is colour 4, the one selected now.
    const Color sky = coloring().currentSelectedColor().color;
    EXPECT_EQ(ShownAt(POT_TOP), sky);
    EXPECT_EQ(ShownAt(POT_BOTTOM), sky);
    EXPECT_EQ(ShownAt(GROUND), CLEAR);
    // Four taps leave two records: the two on the upper band share one, the lower band has its
    // own, and the outline gives none.
    ASSERT_EQ(saved().savedOperations.size(), 2u);
    EXPECT_EQ(saved().savedOperations[0].fillAreaId, AreaAt(POT_TOP));
    EXPECT_EQ(saved().savedOperations[0].colorId, 4);

    // The starting white paints but keeps no record, so that area is blank after a restart.
    Select(0);
    Tap(POT_BOTTOM);
    EXPECT_EQ(ShownAt(POT_BOTTOM), Color(1));
    // White over the lower band also removes the colour 4 record it had, taking the count from two
    // to one.
    ASSERT_EQ(saved().savedOperations.size(), 1u);
    Relaunch();
    Open();
    EXPECT_EQ(ShownAt(POT_TOP), sky);
    EXPECT_EQ(ShownAt(POT_BOTTOM), CLEAR);
}

TEST_F(ColoringCanvasFixture, AGradientComesBackExactlyAndSparklesGiveWayToIt)
{
    // Colour 11 brings sparkles, held as a child object of the area; colour 9 is a gradient and
    // has none.
    Select(11);
    Tap(SKY);
    Object* sky = m_canvas->areaObject(AreaAt(SKY));
    ASSERT_EQ(sky->children().size(), 1u) << "the sparkles";
    Select(9);
    Tap(SKY + glm::ivec2(40, 30));
    // The child list is read after a step, once the replaced sparkles are gone.
    Step();
    EXPECT_TRUE(sky->children().empty());
    // Kept as a copy, because Reopen destroys the canvas this texture belongs to.
    const AreaTexture painted = *m_canvas->areaTexture(AreaAt(SKY));

    // Sparkles keep to the area's shape, not to its box, which holds the pot too.
    const Rect page = m_canvas->Find<RectTransform>("Background")->worldRect();
    const Mask& shape = *sky->Get<Mask>();
    // Half a unit is added to aim at the middle of a pixel rather than at its corner, where two
    // pixels meet.
    EXPECT_TRUE(shape.Covers(page.min + Vec2(SKY) + Vec2(0.5f)));
    EXPECT_FALSE(shape.Covers(page.min + Vec2(POT_TOP) + Vec2(0.5f)));
    EXPECT_FALSE(shape.Covers(page.min + Vec2(OUTLINE) + Vec2(0.5f)));

    Reopen();
    EXPECT_EQ(m_canvas->areaTexture(AreaAt(SKY))->bitmap.pixels, painted.bitmap.pixels);
    // Two points of the sky differ, which proves that the comparison above was made on a gradient
    // and not on a flat fill.
    EXPECT_NE(ShownAt(SKY), ShownAt(SKY + glm::ivec2(100, 100)));
}

TEST_F(ColoringCanvasFixture, AClearedPageIsBlankAfterARestartAndUnknownPaintIsSkipped)
{
    Select(2);
    Tap(GROUND);
    m_canvas->ResetColoring();
    EXPECT_EQ(ShownAt(GROUND), CLEAR);
    EXPECT_TRUE(saved().savedOperations.empty());
    // Clearing removes paint but must leave the page's division into areas as it was.
    EXPECT_EQ(m_canvas->pixelInfo()->areaCount(), 17);

    // The first record names a colour the palette lacks and the second an area beyond the page's
    // 17. The good record comes last, so it is painted only if the load goes on past the bad ones.
    saved().savedOperations = {{GROUND, 99, AreaAt(GROUND)}, {SKY, 3, 40}, {POT_TOP, 3, AreaAt(POT_TOP)}};
    Profile::Save();
    Relaunch();
    Open();
    EXPECT_EQ(ShownAt(GROUND), CLEAR);
    EXPECT_EQ(ShownAt(POT_TOP), coloring().properties()->FindColor(3)->color);
}

TEST_F(ColoringCanvasFixture, ATapOnTheDrawnPageReachesItsPixel)
{
    Select(5);
    const Rect box = m_canvas->Find<RectTransform>("Background")->worldRect();
    // The pot's lower band, in canvas units: the page is drawn 512 units wide, one unit a pixel.
    Input::FingerDown(box.min + Vec2(POT_BOTTOM) + Vec2(0.5f));
    Step();
    Input::FingerUp(box.min + Vec2(POT_BOTTOM) + Vec2(0.5f));
    Step();
    Step();
    ASSERT_EQ(saved().savedOperations.size(), 1u);
    EXPECT_EQ(saved().savedOperations[0].fillAreaId, AreaAt(POT_BOTTOM));
}

} // namespace
} // namespace rummage
