/*
 * Follows single items through their flights: to the tray, back to the board, towards a magnet and
 * to a counter. The fixture records item events by name in one shared list, so tests can check
 * both which events occurred and in what order. Time advances only through the fixture's stepping
 * calls, which makes the moments at which positions are checked repeatable.
 */
#include "engine/world/Camera.h"
#include "engine/world/ModelRenderer.h"
#include "level/items/CollectTarget.h"
#include "tests/level/board/BoardFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

// Stands in for a counter on the display and remembers whether an arriving item forced it to show.
struct Counter : CollectTarget {
    Object& GetLocation() const override { return object(); }
    void ForceVisible() override { isVisible = true; }

    bool isVisible = false;
};

class ItemTest : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        slot = board->object().Find("Tray")->AddChild("Slot");
        Record(Item::OnAttaching, "attaching");
        Record(Item::OnAttached, "attached");
        Record(Item::OnEjected, "ejected");
        Record(Item::OnCollected, "collected");
        Record(Item::OnDestoryed, "destroyed");
    }

    void Record(Event<Item&>& event, const char* name)
    {
        // The lambda keeps only the pointer to the name, so callers must pass text that outlives
        // the subscription, such as a literal.
        event.Subscribe(*board, [this, name] { events.push_back(name); });
    }

    // Takes the item off the board before attaching it to the slot. An immediate attachment raises
    // attached without attaching.
    void SendToTray(Item& item, bool immediate)
    {
        board->RemoveItem(item);
        item.object().SetParent(*slot, true);
        item.Attach(*slot, immediate);
    }

    Ref<Object> slot;
    std::vector<std::string> events;
};

TEST_F(ItemTest, FliesToTheTrayWhereItBobsWithoutWakingTheHeapAndShrinksAway)
{
    Lay("new_grape", 2, 2);
    const Ref<Item> item = Lay("new_apple", 0, 2);
    SendToTray(*item, false);
    RunFor(0.35f);
    EXPECT_THAT(events, ElementsAre("attaching", "attached"));
    EXPECT_NEAR(item->object().position().z, slot->position().z, 1e-3f);
    // The bobbing must not keep the grape on the board awake, so there is next to nothing left to
    // wait for.
    EXPECT_LE(Settle(), 2);

    const float size = item->object().localScale().x;
    item->Disappear();
    Step();
    // One step after Disappear the size has hardly changed, which shows that the item shrinks
    // gradually.
    EXPECT_NEAR(item->object().localScale().x, size, 0.05f);
    RunFor(0.3f);
    // The reference turns false once the item is destroyed, although the test still holds it.
    EXPECT_FALSE(item);
    EXPECT_EQ(events.back(), "destroyed");
}

TEST_F(ItemTest, ARemoteSizeMakesAnItemOnTheBoardAtMostTwiceItsModel)
{
    // Absurdly large values for all three sizes ensure that the cap is reached whichever size the
    // apple has.
    for (const char* key : {"game.itemScaleSmall", "game.itemScaleMedium", "game.itemScaleLarge"})
        Configure(key, 1e9);
    // The board's own scale counts too, up to its largest.
    for (const double boardScale : {0.85, 2.0, 1e9}) {
        Configure("game.itemScale", boardScale);
        LoadHeap(9);
        const Ref<Item> item = Lay("new_apple", 0, 2);
        EXPECT_NEAR(item->object().worldScale().x, 2, 1e-4) << boardScale;
    }
}

TEST_F(ItemTest, AnEjectedItemEndsOnTheBoardAtItsOldSizeEvenAgainstADeepHeap)
{
    LoadHeap(210);
    Settle();
    for (int i = 0; i < 3; ++i) {
        Item& item = *board->items()[0];
        // Read before the trip to the tray, which may change the scale, and compared exactly
        // afterwards.
        const Vec3 size = item.object().worldScale();
        events.clear();
        SendToTray(item, true);
        board->AddItem(item).Eject(0.25f);
        RunFor(2.2f);
        EXPECT_THAT(events, ElementsAre("attached", "ejected"));
        EXPECT_EQ(item.state(), Item::State::IDLE);
        EXPECT_EQ(item.object().worldScale(), size);
        // The item must come to rest inside the board's near edge and not be pushed back towards
        // the tray by the heap.
        EXPECT_GT(item.object().position().z, board->generationBounds().min.z);
    }
}

TEST_F(ItemTest, EachOfThreeMagnetPullsArrivesSoonerButAllVanishTogether)
{
    const std::vector<Ref<Item>> items{Lay("new_apple", -2, 2), Lay("new_apple", 0, 2), Lay("new_apple", 2, 2)};
    for (const Ref<Item>& item : items)
        item->Magnetically(*slot);
    // The magnet takes items off the board at once, before they start to arrive.
    EXPECT_EQ(board->count(), 0);

    // Counts items that have come down to the slot's depth. It reads their objects, so it may only
    // be called before they vanish.
    const auto arrived = [&] {
        return std::ranges::count_if(
            items, [&](const auto& item) { return item->object().position().z < slot->position().z + 1e-3f; });
    };
    // One item has arrived after 0.25 s and two after 0.39 s. By 0.81 s all three are gone, with
    // no attaching or attached events on the way.
    RunFor(0.25f);
    EXPECT_EQ(arrived(), 1);
    RunFor(0.14f);
    EXPECT_EQ(arrived(), 2);
    RunFor(0.42f);
    EXPECT_THAT(events, ElementsAre("destroyed", "destroyed", "destroyed"));
}

TEST_F(ItemTest, ACollectedItemFliesOverTheDisplayToItsCounter)
{
    auto& counter = root().AddChild("Counter").Add<Counter>();
    counter.object().setPosition({300, 900, 0});
    Item& item = Lay("new_apple", 0, 0);
    item.Collect({0, 2, 0}, 2.2f, counter, 0.25f);
    EXPECT_TRUE(item.object().Get<ModelRenderer>()->isOverUi());
    EXPECT_FALSE(item.interactable());

    RunFor(0.9f);
    EXPECT_TRUE(counter.isVisible);
    EXPECT_THAT(events, ElementsAre("collected"));
    // The item flies in the world while the counter sits on the display, so they are compared in
    // screen coordinates, to within one unit.
    EXPECT_LT(glm::distance(Camera::main()->WorldToScreenPoint(item.object().position()), Vec2(300, 900)), 1);
}

} // namespace
} // namespace rummage
