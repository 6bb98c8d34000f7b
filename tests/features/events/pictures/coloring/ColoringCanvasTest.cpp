/*
 * Tests the canvas that divides a page into paintable areas, fills them and turns a tap into a
 * pixel. Small pages are drawn as text, and TexturePixelInfo floods them from the seeds of each
 * group, giving every reached pixel the number of its group. Two conventions run through the
 * expected values: y counts up from the bottom row although the text starts at the top, and a
 * pixel's index is x + y × width. Area 0 stands for no area, so groups count from 1.
 */
#include "engine/values/Json.h"
#include "features/events/pictures/coloring/canvas/FloodFill1D.h"
#include "features/events/pictures/coloring/canvas/TexturePixelInfo.h"
#include "features/events/pictures/coloring/canvas/TexturePixelPicker.h"

#include <gmock/gmock.h>

#include <string_view>

namespace rummage {
namespace {

/// A page drawn as rows of text, the top row first: '#' an outline, anything else paintable.
Bitmap Page(std::initializer_list<std::string_view> rows)
{
    const int height = static_cast<int>(rows.size());
    // The first row sets the width for all. At least one row is needed, and the others must be no
    // shorter, since row[x] is read without a check.
    const int width = static_cast<int>(rows.begin()->size());
    Bitmap page({width, height}, Pixel(0));
    int top = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < width; ++x)
            page.at(x, top) = row[x] == '#' ? Pixel(0, 0, 0, 255) : Pixel(0, 0, 0, 40);
        ++top;
    }
    return page;
}

/// Groups of seeds, counted from the bottom left; group k carries "groupId" k.
Json Groups(std::initializer_list<std::initializer_list<glm::ivec2>> groups)
{
    // The ID is written as text and follows the group's place in the list, because a group with
    // any other ID gets no pixels.
    Json list = Json::Array({});
    int id = 1;
    for (const auto& seeds : groups) {
        Json pixels = Json::Array({});
        for (glm::ivec2 seed : seeds)
            pixels.Add(Json().Set("x", seed.x).Set("y", seed.y));
        list.Add(Json().Set("groupId", std::to_string(id++)).Set("pixels", pixels));
    }
    return Json().Set("groups", list);
}

// Lies between the alpha of an outline, 255, and that of paintable pixels, 40 of 255 or about
// 0.16.
constexpr float THRESHOLD = 0.5f;

// Two rooms side by side, a wall between them; a third room below the right one.
const Bitmap ROOMS = Page({
    "..#...",
    "..#...",
    "..####",
    "..#...",
});

TEST(ColoringCanvas, SeedsFloodTheirRoomsAndTheFirstGroupToReachARoomKeepsIt)
{
    // Group 1: the left room. Group 2: the top right room, and an outline seed. Group 3: the left room again (taken)
    // and the bottom right room. Group 4: a seed outside the page only.
    const TexturePixelInfo page(ROOMS, Groups({{{0, 0}}, {{3, 3}, {2, 2}}, {{1, 3}, {5, 0}}, {{9, 9}}}), THRESHOLD);
    ASSERT_EQ(page.areaCount(), 4);
    // Two columns by four rows. The area list is indexed by group number, so entry 1 is the first
    // group.
    EXPECT_EQ(page.areas()[1].pixels.size(), 8u);
    EXPECT_EQ(page.GetAreaBounds(1), (PixelRect{0, 0, 2, 4}));
    EXPECT_EQ(page.GetAreaBounds(2), (PixelRect{3, 2, 3, 2}));
    EXPECT_EQ(page.GetAreaBounds(3), (PixelRect{3, 0, 3, 1}));
    // A group that reaches nothing still keeps its place, so the numbers of the others do not
    // shift.
    EXPECT_TRUE(page.areas()[4].pixels.empty());
    EXPECT_EQ(page.GetAreaBounds(4).width, 0);

    EXPECT_EQ(page.GetFillAreaId({1, 3}), 1);
    EXPECT_EQ(page.GetFillAreaId({5, 3}), 2);
    EXPECT_EQ(page.GetFillAreaId({4, 0}), 3);
    EXPECT_EQ(page.GetFillAreaId({2, 0}), 0) << "an outline";
    EXPECT_EQ(page.GetFillAreaId({-1, 0}), 0);
    // The column has to be checked before the index is formed: 6 + 0 × 6 = 6 is also the index of
    // (0, 1), which lies in the left room.
    EXPECT_EQ(page.GetFillAreaId({6, 0}), 0);
    EXPECT_TRUE(page.IsBorderPixel(2 + 2 * 6));
    EXPECT_EQ(page.GetAreaBounds(0), PixelRect{});
    EXPECT_EQ(page.GetAreaBounds(5), PixelRect{});
}

TEST(ColoringCanvas, AGroupOverSeveralRoomsBoundsThemAllAndSpansNeverWrapARow)
{
    // The left room touches column 0 and the right rooms the last column: a span that wrapped would join them.
    const TexturePixelInfo page(ROOMS, Groups({{{5, 3}, {5, 0}}}), THRESHOLD);
    // Six pixels of the upper room and three of the lower. The bounds enclose both, so they also
    // cover the wall row between them, which belongs to no area.
    EXPECT_EQ(page.areas()[1].pixels.size(), 9u);
    EXPECT_EQ(page.GetAreaBounds(1), (PixelRect{3, 0, 3, 4}));
    // Pixel (5, 0) has index 5 and the next index, 6, is (0, 1) in the left room. A span that ran
    // on by index alone would have flooded it.
    EXPECT_EQ(page.GetFillAreaId({0, 3}), 0);

    // On a page one pixel wide, each pixel is both the first and the last of its row. The flood
    // may only go down from y = 3 to y = 2, where the outline at y = 1 stops it.
    const TexturePixelInfo thin(Page({".", ".", "#", "."}), Groups({{{0, 3}}}), THRESHOLD);
    EXPECT_EQ(thin.GetAreaBounds(1), (PixelRect{0, 2, 1, 2}));
}

TEST(ColoringCanvas, AGroupWhoseIdIsNotItsPlaceOrNoNumberStaysEmpty)
{
    Json groups = Groups({{{0, 0}}, {{3, 3}}, {{5, 0}}});
    Json& list = groups.Edit("groups");
    list.Edit(size_t{0}).Set("groupId", "one");
    // The second group claims the number of the third. It must stay empty and not hand its room to
    // area 3.
    list.Edit(size_t{1}).Set("groupId", 3);
    const TexturePixelInfo page(ROOMS, groups, THRESHOLD);
    ASSERT_EQ(page.areaCount(), 3);
    EXPECT_EQ(page.GetFillAreaId({0, 0}), 0);
    EXPECT_EQ(page.GetFillAreaId({3, 3}), 0);
    EXPECT_EQ(page.GetFillAreaId({5, 0}), 3);
    // Without a group list there are no areas, and building the canvas does not fail.
    EXPECT_EQ(TexturePixelInfo(ROOMS, Json(), THRESHOLD).areaCount(), 0);
}

TEST(ColoringCanvas, EveryPixelOfAFloodIsMarkedOnce)
{
    constexpr int WIDTH = 5, HEIGHT = 4;
    // The passages form a loop, so the flood reaches some pixels from two sides, and only the
    // visited marks keep it from painting them twice.
    const Bitmap maze = Page({".....", "#.##.", "...#.", ".#..."});
    std::vector<uint8_t> visited(WIDTH * HEIGHT, 0);
    std::vector<int> marks(WIDTH * HEIGHT, 0);
    // Turns an index counted from the bottom row into the bitmap's row from the top: index 0 is
    // read at row 3.
    const auto open = [&](int i) { return maze.at(i % WIDTH, HEIGHT - 1 - i / WIDTH).a < 128 && visited[i] == 0; };
    FloodFill1D::Flood(
        0, WIDTH, HEIGHT, open, [&](int i) { ++marks[i]; }, visited);
    int marked = 0;
    for (int i = 0; i < WIDTH * HEIGHT; ++i) {
        EXPECT_LE(marks[i], 1) << i;
        marked += marks[i];
    }
    // The open pixels of the maze, from the top row down: 5 + 2 + 4 + 4. All of them connect to
    // the start at the bottom left.
    EXPECT_EQ(marked, 15);
    // The index one past the last pixel is no valid start. The flood must return without marking,
    // as marks has no such entry.
    FloodFill1D::Flood(
        WIDTH * HEIGHT, WIDTH, HEIGHT, open, [&](int i) { ++marks[i]; }, visited);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), 2), 0);
}

TEST(ColoringCanvas, AFlatFillPaintsOnlyItsAreaAndResetKeepsTheOutlines)
{
    TexturePixelInfo page(ROOMS, Groups({{{0, 0}}, {{3, 3}}}), THRESHOLD);
    // The texture covers just the area's bounding box, 3 × 2, so its (0, 0) is pixel (3, 2) of the
    // page.
    AreaTexture texture("test:area2", {3, 2});
    page.FillArea(2, texture, {1, 0, 0, 1});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(texture.Read(x, y), Color(1, 0, 0, 1)) << x << "," << y;
    EXPECT_TRUE(page.HasFlag(3 + 3 * 6, PIXEL_PROCESSED));
    EXPECT_FALSE(page.HasFlag(0, PIXEL_PROCESSED));

    // This is the size of area 1. Area 9 does not exist and area 2 has other measures, so neither
    // call may write to it.
    AreaTexture wrong("test:other", {2, 4});
    page.FillArea(9, wrong, {1, 1, 1, 1});
    page.FillArea(2, wrong, {1, 1, 1, 1});
    EXPECT_EQ(wrong.Read(0, 0), CLEAR) << "a picture of another size is left alone";

    // A reset clears the painted flag only. The outlines and the areas come from the page itself
    // and have to survive for the next painting.
    page.Reset();
    EXPECT_FALSE(page.HasFlag(3 + 3 * 6, PIXEL_PROCESSED));
    EXPECT_TRUE(page.IsBorderPixel(2));
    EXPECT_EQ(page.areaCount(), 2);
}

TEST(ColoringCanvas, AGradientRunsFromTheCornerThroughTheTapToTheFarCorner)
{
    const GradientColorInfo blackToWhite{{{0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}}, {0, 0.5f, 1}};
    const Bitmap open = Page({".....", ".....", ".....", ".....", "....."});
    TexturePixelInfo page(open, Groups({{{0, 0}}}), THRESHOLD);
    // The stops are greys, so the red channel alone gives the position along the gradient.
    const auto t = [&](glm::ivec2 tap, glm::ivec2 pixel) {
        return page.GetColorForPositionInArea(1, tap, pixel, blackToWhite).r;
    };
    EXPECT_FLOAT_EQ(t({2, 2}, {0, 0}), 0);
    EXPECT_FLOAT_EQ(t({2, 2}, {2, 2}), 0.5f) << "the tapped pixel is the middle stop";
    EXPECT_FLOAT_EQ(t({2, 2}, {1, 1}), 0.25f);
    // Positions are fractions of the box's five pixels: the tap is at 2/5 = 0.4 and the pixel at
    // 4/5 = 0.8. The second half runs from 0.4 to 1, which gives 0.5 + 0.5 × 0.4 / 0.6, about
    // 0.83. The last pixel therefore stays short of white.
    EXPECT_FLOAT_EQ(t({2, 2}, {4, 4}), 0.5f + 0.5f * (0.8f - 0.4f) / 0.6f);
    // The first half has no length here, so its share would be 0 divided by 0; the middle stop is
    // the answer instead.
    EXPECT_FLOAT_EQ(t({0, 0}, {0, 0}), 0.5f) << "a tap on the corner itself";
    EXPECT_LE(t({4, 4}, {4, 3}), 0.5f) << "a tap at the far corner leaves every pixel in the first half";

    const GradientColorInfo single{{{0.2f, 0.4f, 0.6f, 1}}, {0.3f}};
    EXPECT_EQ(page.GetColorForPositionInArea(1, {2, 2}, {4, 4}, single), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(page.GetColorForPositionInArea(1, {2, 2}, {0, 0}, single), Color(0.2f, 0.4f, 0.6f, 1));
    // Three positions but a single colour: the lookup must not read past the shorter list.
    const GradientColorInfo shortOfColours{{{1, 0, 0, 1}}, {0, 0.5f, 1}};
    EXPECT_EQ(page.GetColorForPositionInArea(1, {2, 2}, {3, 3}, shortOfColours), Color(1, 0, 0, 1));

    // The fill clamps a tap outside the box into it and paints each pixel its colour.
    AreaTexture texture("test:gradient", {5, 5});
    page.FillAreaWithGradient({-3, 9}, 1, texture, blackToWhite);
    // The texture stores 8 bits a channel, so a colour read back may differ by one step.
    constexpr float BYTE = 1 / 255.0f;
    EXPECT_NEAR(texture.Read(0, 4).r, 0.5f, BYTE) << "the clamped tap (0, 4)";
    EXPECT_EQ(texture.Read(0, 0).r, 0);
    // The same value as for the tap (2, 2): (0, 4) lies just as far along the diagonal, since 0 +
    // 4 = 2 + 2.
    EXPECT_NEAR(texture.Read(4, 4).r, 0.5f + 0.5f * (0.8f - 0.4f) / 0.6f, BYTE);
}

TEST(ColoringCanvas, ATapMapsToThePixelUnderItAndTheMarginPicksNothing)
{
    // A 100 × 50 page shown in a 200 × 200 rectangle: drawn 200 × 100, 50 units of margin above and below.
    const glm::ivec2 size{100, 50};
    // The scale is 2, so (100, 100) gives x = 100 / 2 = 50 and y = (100 - 50) / 2 = 25. The far
    // edge still belongs to the page: (200, 150) would give (100, 50) and is held at the last
    // pixel.
    const struct {
        Vec2 local;
        std::optional<glm::ivec2> pixel;
    } cases[] = {
        {{0, 50}, glm::ivec2{0, 0}},
        {{199.9f, 149.9f}, glm::ivec2{99, 49}},
        {{200, 150}, glm::ivec2{99, 49}},
        {{100, 100}, glm::ivec2{50, 25}},
        {{100, 49}, std::nullopt},
        {{100, 151}, std::nullopt},
        {{-1, 100}, std::nullopt},
    };
    for (const auto& [local, pixel] : cases)
        EXPECT_EQ(TexturePixelPicker::PickPixel(local, {200, 200}, size, true), pixel) << local.x << "," << local.y;
    // Without the aspect ratio the page fills the whole rectangle, and each axis has its own
    // scale: 100 / 2 = 50 and 10 / 4 = 2.5, cut to 2. With it, the same point would lie in the
    // margin.
    EXPECT_EQ(TexturePixelPicker::PickPixel({100, 10}, {200, 200}, size, false), (glm::ivec2{50, 2}));
    EXPECT_EQ(TexturePixelPicker::PickPixel({1, 1}, {200, 200}, {0, 0}, true), std::nullopt);
}

} // namespace
} // namespace rummage
