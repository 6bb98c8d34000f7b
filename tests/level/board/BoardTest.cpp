/*
 * Runs real boards through the physics: heaps that fall, rest and are shuffled, items that escape,
 * shapes, saving and the cap on items. Most tests load a recipe or lay single items, let the board
 * settle and then look at positions or at the serialized state. Settle gives up after ten seconds,
 * so a heap that never rests fails the limit of five instead of hanging the test.
 */
#include "base/JSONUtils.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "tests/level/board/BoardFixture.h"

namespace rummage {
namespace {

class BoardTest : public BoardFixture {
protected:
    /// Inside the walls, off the tray, and lying on something.
    void ExpectTidyHeap()
    {
        // The board's bounds take in the tray, so the near limit comes from the area where items
        // are generated.
        Bounds room = board->bounds();
        room.min.z = board->generationBounds().min.z;
        for (Item* item : board->items()) {
            const Bounds box = item->bounds();
            EXPECT_TRUE(room.Contains(box.center())) << item->id();
            // Reaches from just below the item up to its middle. The item's own collider is found
            // too, hence more than one hit is needed to show that something supports it.
            const Bounds under{box.min - Vec3(0, 0.05f, 0), {box.max.x, box.center().y, box.max.z}};
            EXPECT_GT(Physics::OverlapBox(under, Layers::DEFAULT | Layers::ITEM).size(), 1u) << item->id();
        }
    }
};

TEST_F(BoardTest, TheFullestHeapRestsWithinFiveSecondsOnTheShortestScreenAndAfterAShuffle)
{
    // The game area is worked out from the canvas, so it has to be set again after the resize.
    Display::Resize({540, 960});
    board->SetGameArea(gameArea());
    LoadHeap(Board::MAX_ITEMS);
    EXPECT_TRUE(board->full());
    EXPECT_LE(Settle(), 5);
    ExpectTidyHeap();

    board->Shuffle({}, 0);
    // The five seconds count from here, not from the shuffle itself.
    RunFor(1.3f);
    EXPECT_LE(Settle(), 5);
    ExpectTidyHeap();

    board->RemoveItem(*board->items()[0]);
    EXPECT_FALSE(board->full());
}

TEST_F(BoardTest, OneSeedGivesOneHeap)
{
    // Both plays start from a restarted engine and a fresh set. The heap is compared after 1.5
    // seconds, so the fall has to repeat as well as the choice of items.
    const auto play = [this] {
        Restart();
        SetUp();
        LoadHeap(60);
        RunFor(1.5f);
        return board->Serialize();
    };
    EXPECT_EQ(play(), play());
}

TEST_F(BoardTest, AnEscapedItemComesBackWhateverLiesInTheTray)
{
    Item& escaped = Lay("new_apple", 0, 0);
    Item& inTray = Lay("new_grape", 2, 0);
    // Leaves the board's list but stays in the world, now attached to the tray.
    board->RemoveItem(inTray);
    inTray.Attach(*board->object().Find("Tray"), true);

    escaped.object().setPosition({0, -60, 0});
    RunFor(0.6f);
    EXPECT_TRUE(board->bounds().Contains(escaped.object().position()));
}

TEST_F(BoardTest, OnlyAShrinkingGameAreaScattersTheItemsAgain)
{
    Item& item = Lay("new_apple", 0, 0);
    // Both heights are read without a step in between, so SetGameArea itself has to move the item
    // or leave it: growing by 40 keeps it low, and going back lifts it to 2 or more.
    board->SetGameArea(gameArea().Expanded({0, 40}));
    EXPECT_LT(item.object().position().y, 1);
    board->SetGameArea(gameArea());
    EXPECT_GE(item.object().position().y, 2);
}

TEST_F(BoardTest, AnAssistedShuffleBringsGoalItemsDownOnTop)
{
    const std::vector<BoardGoal> goals{{"new_apple", 9, {{.count = 9}}}};
    // A factor of -1 puts the apples at the bottom, so only the shuffle can have brought them up.
    board->Load({.goals = goals, .items = {{"new_grape", 120}}, .assistFactor = -1});
    Settle();
    board->Shuffle(goals, 0.5f);
    Settle();
    // Goal items come first in the board's list, which is why the first five are taken for apples.
    const std::vector<Item*> items = board->items();
    for (const Item* apple : std::span(items).first(5))
        EXPECT_GT(apple->object().position().y, 1.2f);
}

TEST_F(BoardTest, ItemsGivenInPlayStopAtTheCapSaveForATriple)
{
    // The cap is 306. With 300 on the board 6 more fit, while a full board still takes up to 3,
    // enough for one triple. A negative wish comes back unchanged, and INT32_MAX would overflow if
    // it were simply added to the 300.
    const struct {
        int onBoard, wanted, fitting;
    } cases[] = {{0, INT32_MAX, 306}, {300, 2, 2}, {300, INT32_MAX, 6}, {306, 2, 2}, {306, 1000, 3}, {300, -5, -5}};
    for (const auto& [onBoard, wanted, fitting] : cases) {
        LoadHeap(onBoard);
        EXPECT_EQ(board->Fitting(wanted), fitting) << onBoard << " on the board, " << wanted << " wanted";
    }
}

TEST_F(BoardTest, ASavedBoardComesBackWithoutWhatTheCatalogueLacks)
{
    board->Load({.items = {{"new_apple"}, {"noSuchItem"}}});
    ASSERT_EQ(board->count(), 3);
    board->items()[0]->SetColor({1, 0, 0, 1}, 0);
    const Json saved = board->Serialize();
    // The colour was set with an alpha of 1 but is saved with 0.7. An item that was never coloured
    // has no such entry.
    EXPECT_FLOAT_EQ(JSONUtils::DecodeColor(saved["items"][0]["color"]).a, 0.7f);
    EXPECT_FALSE(saved["items"][1].Has("color"));

    Json edited = saved;
    // A fourth entry of an unknown kind; the three known ones must come back without it.
    edited.Edit("items").Add(Json::Object({{"id", "noSuchItem"}}));
    board->Deserialize(edited);
    const Json restored = board->Serialize();
    ASSERT_EQ(restored["items"].size(), 3u);
    EXPECT_EQ(restored["items"][0]["color"], saved["items"][0]["color"]);
    EXPECT_EQ(restored["items"][2]["position"], saved["items"][2]["position"]);
}

TEST_F(BoardTest, EveryShapeHoldsItsItemsInTheirOwnAreas)
{
    ASSERT_GE(ShapeManager::instance().properties().size(), 10u);
    for (const auto& [id, properties] : ShapeManager::instance().properties()) {
        SCOPED_TRACE(id);
        shape->Load(id, board->generationBounds());
        const int areas = ShapeManager::instance().GetAreaCount(id);
        BoardRecipe recipe;
        // Recipes number the areas from 1, while the shape's list starts at 0. With nine items to
        // an area in loading order, item 17 belongs to areas()[17 / 9], the second one.
        for (int area = 1; area <= areas; ++area)
            recipe.items.push_back({.id = "new_apple", .count = 9, .shape = area});
        board->Load(recipe, shape.get());
        EXPECT_LE(Settle(), 5);

        const std::vector<Item*> items = board->items();
        ASSERT_EQ(items.size(), 9u * areas);
        for (size_t i = 0; i < items.size(); ++i) {
            // Looks straight down for shapes only, so neighbouring items cannot block the ray. A
            // miss gives null, which equals no collider.
            const auto hit = Physics::Raycast({items[i]->object().position(), {0, -1, 0}}, 10, Layers::SHAPE);
            EXPECT_EQ(hit ? hit->collider : nullptr, &shape->areas()[i / 9].collider());
        }
    }
}

TEST_F(BoardTest, AShapeWithNoAreaIsNoShape)
{
    AddAsset("Shapes/hollow.json", R"({"areas": []})");
    // Has to exist before the load, whose error it collects.
    ExpectedErrors errors;
    shape->Load(ShapeProperties{.id = "hollow", .prefab = "Shapes/hollow.json"}, board->generationBounds());
    EXPECT_FALSE(shape->loaded());
    EXPECT_TRUE(errors.Contain("Shapes/hollow.json"));
    shape->Load("noSuchShape", board->generationBounds());
    EXPECT_TRUE(shape->Serialize().isNull());
}

TEST_F(BoardTest, DrawCallsGrowWithKindsAndNotWithItems)
{
    const auto calls = [this](int count) {
        board->Load({.items = {{"new_apple", count}, {"new_grape", count}}});
        // Capturing draws a frame, so the count read next belongs to the board just loaded.
        EXPECT_TRUE(Renderer::CaptureScreen());
        return Renderer::frameDrawCalls();
    };
    EXPECT_EQ(calls(3), calls(60));
}

} // namespace
} // namespace rummage
