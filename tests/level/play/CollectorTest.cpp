/*
 * Plays picks into the tray and checks grouping, merging, defeat, undo, saving and collectibles.
 * Tests write picks as letters and read the tray back as a string of seven characters, with a dot
 * for an empty slot. Picks can follow each other faster than items land or triples merge, so
 * several tests vary the pause to reach those overlapping states. Event counts are read through
 * references that keep updating while the level runs.
 */
#include "tests/level/play/LevelFixture.h"

#include "engine/values/Random.h"
#include "level/collector/CollectiblesCollector.h"
#include "level/collector/CommonCounter.h"
#include "level/items/ItemManager.h"

namespace rummage {
namespace {

/// Items go by letters: A is the apple of the goal, and B to H are other toys.
class CollectorTest : public LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        // Fills the letters after A with normal items. Ids that the choice of art would swap are
        // skipped, because the slot would then hold an id that has no letter.
        for (const ItemProperties* item : ItemManager::instance().GetPropertiesByType(ItemType::NORMAL)) {
            if (ids.size() < 8 && item->id != ids[0] && ItemManager::instance().ResolveID(item->id) == item->id)
                ids.push_back(item->id);
        }
        // Thirty apples are more than these tests collect, so the goal isn't met by accident.
        Start(WithGoals({{"new_apple", 30}}));
    }

    // Letters must lie between A and H. The default pause gives an item time to land before the
    // next pick.
    void Take(std::string_view letters, float pause = 0.8f)
    {
        for (const char letter : letters) {
            Pick(ids[letter - 'A']);
            RunFor(pause);
        }
    }

    // The slots are shown from left to right, which is not necessarily the order of picking.
    std::string tray() const
    {
        std::string letters;
        for (const auto& slot : level->collector().slots())
            letters += slot->item() ? char('A' + (std::ranges::find(ids, slot->item()->id()) - ids.begin())) : '.';
        return letters;
    }

    // The apple must come first: SetUp compares against it to avoid adding it twice.
    std::vector<std::string> ids{"new_apple"};
};

TEST_F(CollectorTest, KeepsEqualsTogetherAndMergesTriples)
{
    // In BCDEFBB the last B fills the seventh slot but also completes a triple, so the tray
    // doesn't count as full. ABCDEFA fills it with only a pair and does.
    const struct {
        const char* picks;
        const char* tray;
        int matches;
        int fulls;
    } CASES[] = {
        {"ABCB", "ABBC...", 0, 0},
        {"BCBDB", "CD.....", 1, 0},
        {"BCDEFBB", "CDEF...", 1, 0},
        {"BBBB", "B......", 1, 0},
        {"ABCDEFA", "AABCDEF", 0, 1},
    };
    for (const auto& test : CASES) {
        // The short pause picks the next item while earlier ones are still moving; the outcome
        // must be the same.
        for (const float pause : {0.8f, 0.05f}) {
            SCOPED_TRACE(fmt::format("{} every {} s", test.picks, pause));
            Start(WithGoals({{"new_apple", 30}}));
            const int &started = Times(Collector::OnMatchStarted), &ended = Times(Collector::OnMatchEnded);
            const int& fulls = Times(Collector::OnFull);
            Take(test.picks, pause);
            RunFor(1.2f);
            EXPECT_EQ(tray(), test.tray);
            EXPECT_EQ(started, test.matches);
            EXPECT_EQ(ended, test.matches);
            EXPECT_EQ(fulls, test.fulls);
        }
    }
}

TEST_F(CollectorTest, InsertionLeftOfAMergingTripleDoesNotRestartIt)
{
    const int &started = Times(Collector::OnMatchStarted), &ended = Times(Level::OnMatch);
    Take("BCC");
    Take("C", 0.4f);
    // The tray holds B and three Cs, and the triple is caught in the middle of merging. The next B
    // goes in beside the first and pushes the triple to the right.
    ASSERT_EQ(level->collector().slots()[1]->state(), CollectorSlot::State::MERGING);
    Take("B");
    EXPECT_EQ(tray(), "BB.....");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(CollectorTest, FranticPickingLosesNoItemAndNeverLeavesAFullTrayUnnoticed)
{
    // The fixed seed makes a failing round repeatable.
    Random random(7);
    for (int round = 0; round < 150; ++round) {
        Start(WithGoals({{"new_apple", 3}}));
        const int &added = Times(Collector::OnAdded), &matches = Times(Collector::OnMatchEnded);
        for (int i = 0; i < 25 && !level->paused(); ++i) {
            // Only four kinds other than the apple are picked, so the goal can't end the round.
            // Two of each would take eight slots, so the tray can still fill up without a triple.
            if (level->collector().free() > 0)
                Pick(ids[1 + random.Next(4)]);
            // An uneven number of steps lets picks fall into different phases of flights and
            // merges.
            Step(random.Next(14));
        }
        RunFor(1.5f);

        SCOPED_TRACE(tray());
        // Each arrival adds one item and each match removes three: 10 arrivals and 2 matches leave
        // 4.
        ASSERT_EQ(level->collector().count(), added - 3 * matches);
        ASSERT_EQ(level->collector().free() == 0, level->state() == Level::State::DEFEAT_COLLECTOR_FULL);
        for (const auto& slot : level->collector().slots()) {
            if (slot->item() && !level->paused()) {
                // After the pause each item must stand at its own slot. A lost level is left out
                // because it is paused.
                ASSERT_NEAR(slot->item()->object().position().x, slot->object().position().x, 0.02f);
            }
        }
    }
}

TEST_F(CollectorTest, UndoTakesBackTheLastArrivalAndItsGoalCount)
{
    EXPECT_FALSE(level->collector().Undo());
    Take("BCA");
    Take("B", 0.05f);
    EXPECT_EQ(level->goals().remaining(), 29);

    // The second B was picked only 0.05 s ago and is still on its way, so undo takes back the
    // apple, the last item to have arrived.
    EXPECT_TRUE(level->collector().Undo());
    RunFor(3);
    EXPECT_EQ(tray(), "BBC....");
    EXPECT_EQ(level->goals().remaining(), 30);
    EXPECT_EQ(level->board().count(), 30);
    // The returned apple must lie beyond the tray, not on it.
    for (const Item* item : level->board().items())
        EXPECT_GT(item->object().position().z, level->collector().bounds().max.z);
}

TEST_F(CollectorTest, AKeyGoesAloneEvenFromTheLastSlot)
{
    Take("BCDEFG");
    const int& matches = Times(Level::OnMatch);
    Pick("chestKeyS");
    RunFor(1);
    // The key matches by itself and frees the seventh slot again, so the level isn't lost. It
    // doesn't count as junk either.
    EXPECT_EQ(matches, 1);
    EXPECT_EQ(tray(), "BCDEFG.");
    EXPECT_EQ(level->state(), Level::State::GAME_ON);
    EXPECT_EQ(level->stats().junkItemsCollected, 6);
}

TEST_F(CollectorTest, ASavedTrayComesBackWithItsOrder)
{
    Take("BCB");
    const Json saved = level->collector().Serialize();
    level->collector().Reset();
    level->collector().Deserialize(saved);
    EXPECT_EQ(tray(), "BBC....");
    Take("D");
    // The order counts arrivals from zero. The three restored items hold 0 to 2, so the next one
    // must continue with 3.
    EXPECT_EQ(level->collector().slots()[3]->order(), 3);

    // A save cut down to its first entry restores nothing, and the items already in the tray are
    // cleared too.
    level->collector().Deserialize(Json::Array({saved[0]}));
    EXPECT_EQ(tray(), ".......");
}

struct PearlCounter : CommonCounter {
    void OnCreate() override
    {
        // The types are set before OnInitCallback so that it already finds them.
        m_types = {ItemType::PEARL};
        OnInitCallback();
    }
    Object& GetLocation() const override { return object(); }
    void Refresh(bool) override { }
};

TEST_F(CollectorTest, CollectiblesFlyToTheirCounterOrCountAtOnce)
{
    const auto pick = [this](ItemType type) {
        Item& item = *level->board().AddItem(ids[1], ItemPlacement::FLOOR);
        // Turns an ordinary toy into a collectible of the given type while keeping its id.
        item.Init(item.id(), &level->board(), type);
        item.Select();
    };
    Object& row = root().AddChild("Counters");
    const auto& counter = row.AddChild("Pearls").Add<PearlCounter>();
    for (int i = 0; i < 4; ++i)
        row.AddChild("Other");

    pick(ItemType::COIN);
    // There is no counter for coins here, so the coin counts at once, and without marking a match
    // as made.
    EXPECT_EQ(level->coinsCollected(), 1);
    EXPECT_FALSE(progress().matchMade);

    pick(ItemType::PEARL);
    // The pearl counts only when it lands. Meanwhile its counter moves from first to last among
    // its five siblings.
    EXPECT_EQ(level->pearlsCollected(), 0);
    EXPECT_EQ(counter.object().siblingIndex(), 4);
    RunFor(1);
    EXPECT_EQ(level->pearlsCollected(), 1);
    EXPECT_TRUE(progress().matchMade);
    EXPECT_TRUE(counter.isForceVisible());
    EXPECT_EQ(level->collector().count(), 0);

    pick(ItemType::PEARL);
    // Restarting while a pearl is in flight must neither credit it to the new level nor leave the
    // counter forced into view.
    Start();
    RunFor(1);
    EXPECT_EQ(level->pearlsCollected(), 0);
    EXPECT_FALSE(counter.isForceVisible());
}

} // namespace
} // namespace rummage
