/*
 * Drags and taps scrolling lists and checks where they come to rest, and which of two nested views
 * takes a drag. Offsets grow as the content moves on from its start, and tests let time run after
 * a drag so that coasting, springing or paging can finish. A slow drag stops where the finger
 * leaves it, while a quick one carries on.
 */
#include "engine/ui/Button.h"
#include "engine/ui/controls/RecyclingList.h"
#include "tests/support/UiTest.h"

namespace rummage {
namespace {

using ScrollViewTest = UiTest;

// Twenty rows of 200 make 4000 in a view of 1000, which leaves 3000 to scroll.
constexpr const char* LIST = R"(<ScrollView name="List" size="1080 1000">
    <Column name="Content"><Object with="Button" name="Row${i}" height="200" repeat="20"/></Column></ScrollView>)";

} // namespace

TEST_F(ScrollViewTest, ADragScrollsInPlaceOfAClickAndCoastsOn)
{
    Build(LIST);
    auto& list = The<ScrollView>("List");
    int clicks = 0;
    Button::OnAnyClick.Subscribe(list, [&] { ++clicks; });
    EXPECT_EQ(list.range(), Vec2(0, 3000));
    EXPECT_EQ(Edges("Row1")[3], 500);

    Drag({0, 0}, {0, 300}, 10, 30);
    RunFor(1);
    EXPECT_NEAR(list.offset().y, 300, 1);
    // Released at speed: the finger alone would bring the offset to 600, so passing 1000 takes
    // coasting.
    Drag({0, 0}, {0, 300});
    RunFor(3);
    EXPECT_GT(list.offset().y, 1000);
    EXPECT_FALSE(list.isMoving());
    EXPECT_EQ(clicks, 0);

    Tap({0, 0});
    // Rows have scrolled up to this point, but the view ends at 500, so the hidden part must not
    // be clicked.
    Tap({0, 600});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ItsEndsGiveAndSpringBack)
{
    Build(LIST);
    auto& list = The<ScrollView>("List");
    // The finger pulls 800 past the start, but the list follows by less than half of that and then
    // springs back.
    Drag({0, 400}, {0, -400}, 10, 30);
    EXPECT_LT(list.offset().y, -100);
    EXPECT_GT(list.offset().y, -400);
    RunFor(1);
    EXPECT_NEAR(list.offset().y, 0, 0.1);

    list.CenterOn(The<RectTransform>("Row10"));
    EXPECT_NEAR(At("Row10").position().y, 0, 0.1);
    Drag({0, -400}, {0, 400}, 3);
    RunFor(3);
    // The normalized position is 0 at the far end, where the flick must stop without overshoot.
    EXPECT_NEAR(list.normalizedPosition(VERTICAL), 0, 1e-4);
}

TEST_F(ScrollViewTest, PagesTakeTheSidewaysDragsOfAListInThem)
{
    Build(fmt::format(R"(<ScrollView name="Pager" direction="horizontal" paging="true"><Row name="Content">
        <Object width="1080">{}</Object><Object width="1080" repeat="2"/></Row></ScrollView>)",
        LIST));
    auto& pager = The<ScrollView>("Pager");
    std::vector<int> settled;
    pager.OnPageSettled.Subscribe(pager, [&](int page) { settled.push_back(page); });
    EXPECT_EQ(pager.pageCount(), 3);

    // Mostly upright, so the inner list takes the drag and the pager stays exactly at 0.
    Drag({0, 0}, {30, 300}, 10, 30);
    EXPECT_EQ(pager.offset().x, 0);
    Drag({0, 0}, {-300, 30}, 10, 30);
    RunFor(0.5);
    Drag({0, 0}, {-300, 30});
    RunFor(0.5);
    // The slow drag covers 300 of a 1080 wide page, too little to turn it, and so settles on page
    // 0 again.
    EXPECT_EQ(settled, (std::vector{0, 1})) << "a slow drag falls back, a flick turns the page";
    EXPECT_NEAR(pager.offset().x, 1080, 0.1);
    EXPECT_NEAR(The<ScrollView>("List").offset().y, 300, 1);

    pager.setInteractable(false);
    Drag({400, 0}, {-400, 0});
    EXPECT_EQ(pager.page(), 1);
}

TEST_F(ScrollViewTest, ARecyclingListKeepsOnlyTheRowsInSight)
{
    Build(R"(<RecyclingList size="800 1000" spacing="20"><Object name="Content"><Object height="180"/></Object>
        </RecyclingList>)");
    auto& list = The<RecyclingList>("RecyclingList");
    // Subscribed before Reload, which fills the first cells. Naming cells by index lets the test
    // find a row whichever reused object shows it.
    list.OnSetCell.Subscribe(list, [](Object& cell, int index) { cell.setName(fmt::format("Item{}", index)); });
    list.Reload(500);
    EXPECT_EQ(Edges("Item1"), (std::array{-400, 120, 400, 300}));

    list.ScrollToIndex(300, 1);
    RunFor(1.1f);
    EXPECT_NEAR(At("Item300").position().y, 0, 0.1);
    EXPECT_EQ(list.IndexOf(At("Item300")), 300);
    // Rows take 200 with their spacing, so five fill the view; a few spares are allowed, but not
    // 500 objects.
    EXPECT_LE(At("Content").children().size(), 7u);

    list.Reload(2);
    EXPECT_EQ(Edges("Item0")[3], 500);
    // Cells no longer needed may stay as children, so the active ones are counted.
    EXPECT_EQ(std::ranges::count_if(At("Content").children(), &Object::isActive), 2);
}

} // namespace rummage
