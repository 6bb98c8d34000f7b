/*
 * Builds layouts from markup and compares the resulting edges with values worked out by hand. The
 * canvas is 1080 by 1920 with its origin in the middle, and a Box lists left, bottom, right and
 * top. After the first build, changes show in the edges once a step has run the layout again.
 */
#include "engine/templates/Components.h"
#include "engine/ui/Graphic.h"
#include "tests/support/UiTest.h"

namespace rummage {

/// Wraps like a text: lines 50 high, as many as its length needs.
class Words : public Graphic {
public:
    void setLength(float length)
    {
        m_length = length;
        MarkPreferredSizeChanged();
    }
    // A length of 900 in a width of 300 gives three lines, 150 high. A width of zero gives a
    // height of zero, which avoids dividing by it.
    Vec2 PreferredSize(float maxWidth) const override
    {
        ++measurements;
        const float width = std::min(m_length, maxWidth);
        return {width, width > 0 ? 50 * std::ceil(m_length / width) : 0};
    }
    void Draw(Painter&) override { }

    // Mutable because measuring is const; the count reveals layout work done when nothing has
    // changed.
    mutable int measurements = 0;

private:
    float m_length = 300;
};

class LayoutTest : public UiTest {
protected:
    using Box = std::array<int, 4>;
    LayoutTest() { Components::Register<Words>(); }
};

TEST_F(LayoutTest, AttributesPlaceARectangleInItsParent)
{
    // Four margins go left, top, right, bottom: 10 20 30 40 gives -530, 940, 510, -920. A named
    // anchor also sets the pivot, so "top" hangs below the edge unless the pivot is given. Anchor
    // 0.25 0.75 is the point (-270, 480). With an anchor but no size, the preferred 300 by 50
    // applies.
    const std::pair<const char*, Box> cases[]{
        {R"(size="200 100")", {-100, -50, 100, 50}},
        {R"(height="100" pos="0 30")", {-540, -20, 540, 80}},
        {R"(margin="10 20 30 40")", {-530, -920, 510, 940}},
        {R"(anchor="top-left" size="200 100" pos="20 -20")", {-520, 840, -320, 940}},
        {R"(anchor="bottom-right" size="200 100" margin="20")", {320, -940, 520, -840}},
        {R"(anchor="top-stretch" height="100" margin="40 10")", {-500, 850, 500, 950}},
        {R"(anchor="top" pivot="center" size="200 100")", {-100, 910, 100, 1010}},
        {R"(anchor="0.25 0.75" size="100")", {-320, 430, -220, 530}},
        {R"(anchor="left")", {-540, -25, -240, 25}},
    };
    for (const auto& [attributes, edges] : cases) {
        Build(fmt::format("<Words {}/>", attributes));
        EXPECT_EQ(Edges("Words"), edges) << attributes;
        root().DestroyChildren();
    }
}

TEST_F(LayoutTest, FollowsTheScreenAndKeepsAWorldPositionThatWasSet)
{
    Build(R"(<Object safeArea="true"><Object name="Coin" anchor="top" size="100"/></Object>)");
    // The coin's top is then at 860, 100 below the canvas edge at 960, hence the offset of -100.
    At("Coin").setPosition({200, 810, 0});
    EXPECT_EQ(The<RectTransform>("Coin").anchoredPosition(), Vec2(200, -100));

    // The canvas stays 1080 wide, two units a pixel, so it is 2340 high with its top at 1170. The
    // inset of 30 pixels takes 60 and the kept offset 100, which puts the coin's top at 1010.
    Display::Resize({540, 1170}, 30);
    Step();
    EXPECT_EQ(Edges("Coin"), (Box{150, 910, 250, 1010}));

    // A screen too wide gets a centred 9:16 view: 960 high means 540 wide, starting at (2000 -
    // 540) / 2 = 730.
    Display::Resize({2000, 960});
    EXPECT_EQ(Display::viewport(), (Rect{{730, 0}, {1270, 960}}));
    EXPECT_EQ(Display::PixelToCanvas({730, 0}), Vec2(-540, 960));
}

TEST_F(LayoutTest, ARowSharesOutItsRoomAndClosesGaps)
{
    Build(R"(<Row size="1000 100" spacing="10" padding="20 0">
        <Object name="Icon" size="80"/><Words/><Object name="Spring" flex="1"/><Object name="Last" width="100"/></Row>)");
    EXPECT_EQ(Edges("Icon"), (Box{-480, -40, -400, 40}));
    EXPECT_EQ(Edges("Words"), (Box{-390, -50, -90, 50}));
    EXPECT_EQ(Edges("Last"), (Box{380, -50, 480, 50}));

    // Without the flexible spring, the 480 of content and two gaps of 10 make 500, centred from
    // -250.
    At("Spring").setActive(false);
    Step();
    EXPECT_EQ(Edges("Icon")[0], -250);

    // The words get what the fixed items leave: 960 inside the padding, less 180 and two gaps, is
    // 760.
    The<Words>("Words").setLength(5000);
    Step();
    EXPECT_EQ(Edges("Words"), (Box{-390, -50, 370, 50})) << "content gives way";
}

TEST_F(LayoutTest, NestedGroupsFitTheirContentInOneFrameAndThenRest)
{
    Build(R"(<Column anchor="top" width="400" spacing="10" padding="20">
        <Row><Object size="60"/><Words flex="1"/></Row><Object name="Below" height="100"/></Column>)");
    EXPECT_EQ(Edges("Column"), (Box{-200, 750, 200, 960}));

    Words& words = The<Words>("Words");
    // At 300 wide the text now needs three lines, so the row grows from 60 to 150 and the column
    // from 210 to 300, within one step.
    words.setLength(900);
    Step();
    EXPECT_EQ(Edges("Column"), (Box{-200, 660, 200, 960}));
    EXPECT_EQ(Edges("Below"), (Box{-180, 680, 180, 780}));

    words.measurements = 0;
    Step(3);
    EXPECT_EQ(words.measurements, 0);
}

TEST_F(LayoutTest, AGridWrapsAndCentresItsLastRow)
{
    // Three cells of 100 and two gaps of 20 fill the 340 exactly, so the fourth wraps and sits in
    // the middle.
    Build(R"(<Grid anchor="center" width="340" cell="100" spacing="20"><Words name="Cell${i}" repeat="4"/></Grid>)");
    EXPECT_EQ(Edges("Cell3"), (Box{70, 10, 170, 110}));
    EXPECT_EQ(Edges("Cell4"), (Box{-50, -110, 50, -10}));

    At("Cell3").SetParent(root(), true);
    Step();
    EXPECT_EQ(Edges("Cell3"), (Box{70, 10, 170, 110})) << "taken out, it stays as it was";
    EXPECT_EQ(Edges("Grid"), (Box{-170, -50, 170, 50}));
}

} // namespace rummage
