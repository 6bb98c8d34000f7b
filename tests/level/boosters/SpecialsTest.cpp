/*
 * Checks the special items and the effects they set off: clocks, lightning, enlargers, mystery
 * boxes and the treasure chest. An effect is started either by tapping its item or through
 * Activate() on the level's boosters, and then runs on game time, so each test steps to a chosen
 * moment and looks at the board, the tray or the timer. Several tests step in while an effect is
 * under way, with a shuffle, a tap or a new start, to see that it keeps to its own targets.
 */
#include "level/specials/ExtraTime.h"
#include "level/specials/MysteryBox.h"
#include "level/specials/TreasureChest.h"
#include "level/specials/lightning/LightningBolts.h"
#include "level/specials/lightning/LightningItem.h"
#include "tests/level/boosters/BoosterFixture.h"

namespace rummage {
namespace {

using SpecialsTest = BoosterFixture;

TEST_F(SpecialsTest, ClocksInFlightHoldOffTheDefeatAndEachAddsItsSecondsOnce)
{
    Configure("game.elements.clock.timeAdded", 10);
    StartWith({{GOAL, 3}}, {{"clock", 2}});
    level->setTimeRemaining(0.1f);
    for (Item* clock : OnBoard("clock"))
        clock->Select();
    // The timer had 0.1 seconds left, so it has run out by now; the two active boosters are what
    // keeps the level from being lost.
    RunFor(0.5f);
    EXPECT_EQ(level->boosters().extraTime().activeBoosters(), 2);
    RunFor(2);
    EXPECT_EQ(level->state(), Level::State::GAME_ON);
    // Two clocks add 20 seconds, of which about 1.4 have been used up again. Had the timer run on
    // below zero while they flew, it would show 20.1 - 2.5 = 17.6.
    EXPECT_NEAR(level->timeRemaining(), 18.6f, 0.2f);
    EXPECT_EQ(Count("clock"), 0);
}

TEST_F(SpecialsTest, ANewStartLeavesNothingOfTheEffectsUnderWay)
{
    // Both while the clock's trail flies and after it has arrived.
    for (const float wait : {0.7f, 1.2f}) {
        StartWith({{GOAL, 3}}, {{JUNK, 6}});
        Pick("clock");
        Pick("lightningBolt");
        level->boosters().extraTime().Activate(30, nullptr, 1, 0.1f);
        // The last argument delays the effect, so at both waits the first of the two has begun and
        // this one is still to come.
        level->boosters().extraTime().Activate(30, nullptr, 1, 2);
        RunFor(wait);
        ASSERT_FALSE(level->gameplayOverlay().children().empty());

        Start();
        Step();
        EXPECT_TRUE(level->gameplayOverlay().children().empty());
        EXPECT_FALSE(level->Find("PreGameClock"));
        RunFor(4);
        // About four seconds have gone by. If 30 seconds of the former level still arrived, the
        // timer would stand far above this bound.
        EXPECT_LT(level->timeRemaining(), level->duration() - 3);
    }
}

TEST_F(SpecialsTest, LightningStrikesWholeSetsOfJunkOrElseStaysOnTheBoard)
{
    struct Case {
        int count, junk, struck;
    };
    // A limit of 11 is cut to three whole sets, 9. A limit of 2 holds no set, and neither do 2
    // JUNK, so nothing is struck. With a limit of 6 all 4 JUNK go, although 4 is no multiple of
    // three.
    for (const auto [count, junk, struck] : {Case{11, 12, 9}, {2, 6, 0}, {3, 2, 0}, {6, 4, 4}}) {
        SCOPED_TRACE(count);
        Configure("game.elements.lightningBolt.itemsToRemove", count);
        StartWith({{GOAL, 9}}, {{JUNK, junk}});
        Pick("lightningBolt");
        RunFor(2);
        EXPECT_EQ(Count(JUNK), junk - struck);
        EXPECT_EQ(Count(GOAL), 9);
        // A bolt without targets stays on the board, so one is counted there and one failure is
        // recorded; otherwise both are 0.
        EXPECT_EQ(Count("lightningBolt"), struck == 0);
        EXPECT_EQ(level->stats().lightningFailCount, struck == 0);
    }
}

TEST_F(SpecialsTest, LightningsAtOnceKeepToTheirOwnTargetsAndTiming)
{
    StartWith({{GOAL, 3}}, {{JUNK, 15}});
    const int& ends = Times(LightningItem::OnDeactivated);
    level->boosters().lightningBolts().Activate(9, nullptr, 1, 0, false);
    Pick("lightningBolt");
    RunFor(1.7f);
    EXPECT_EQ(ends, 1) << "the other one's events must not restart the tapped bolt";
    level->UseShuffle(true);
    RunFor(1);
    EXPECT_EQ(ends, 2);
    // Of 15 JUNK the first lightning takes 9 and the tapped bolt 3 others. If they shared a
    // target, more than 3 would be left.
    EXPECT_EQ(Count(JUNK), 3);
}

TEST_F(SpecialsTest, LightningSparesATargetThatWasTakenAfterAShuffle)
{
    StartWith({{GOAL, 3}}, {{JUNK, 3}});
    level->boosters().lightningBolts().Activate(3, nullptr, 1, 2, false);
    // The targets are locked at once, although the strike itself is delayed by 2 seconds. The
    // shuffle makes them free to be tapped again.
    EXPECT_EQ(Locked().size(), 3u);
    level->UseShuffle(true);
    RunFor(1.5f);
    Pick(JUNK);
    RunFor(4);
    EXPECT_EQ(Count(JUNK), 0);
    // One JUNK was tapped before the strike and must still lie in the tray; the other two were
    // struck.
    EXPECT_TRUE(level->collector().slots()[0]->item());
}

TEST_F(SpecialsTest, EachEnlargerGrowsOtherGoalItemsButNoneInTheTray)
{
    Configure("game.elements.enlarger.itemsToEnlarge", 2);
    StartWith({{OTHER, 3}, {GOAL, 3}}, {{JUNK, 3}});
    const auto grown = [&](const char* id) {
        return std::ranges::count_if(OnBoard(id), [](const Item* item) { return item->scale() > 1.45f; });
    };
    Pick("enlarger");
    RunFor(3);
    EXPECT_EQ(grown(GOAL), 2);

    PickAll({"enlarger"});
    const Ref<Item> picked = OnBoard(OTHER)[0];
    picked->Select();
    RunFor(3);
    // The second enlarger passes over the two that have grown already, which brings in the third
    // GOAL.
    EXPECT_EQ(grown(GOAL), 3);
    EXPECT_EQ(grown(JUNK), 0);
    // This one was tapped while the second enlarger was at work, and has the smaller scale of an
    // item in the tray.
    EXPECT_LT(picked->object().localScale().x, 1);
}

TEST_F(SpecialsTest, BoxesSurviveASaveAndThrowOutWhatTheyHide)
{
    StartWith({{GOAL, 6, ItemContainer::MYSTERY_BOX_2}, {OTHER, 3, ItemContainer::MYSTERY_BOX_4}});
    level->board().Deserialize(level->board().Serialize());
    EXPECT_EQ(level->board().items().size(), 2u);
    // Two boxes are all that lies on the board, but count() includes what they hide: 6 + 3.
    EXPECT_EQ(level->board().count(), 9);

    Pick("mysteryBox2");
    RunFor(4);
    EXPECT_EQ(Count(GOAL), 6);
    EXPECT_EQ(Count(OTHER), 0);
    EXPECT_EQ(level->collector().count(), 0);
    for (const Item* item : OnBoard(GOAL))
        EXPECT_GT(item->object().position().z, level->collector().bounds().max.z);
}

TEST_F(SpecialsTest, TheChestOpensOnceWhenItsKeyHasTurned)
{
    StartWith({{GOAL, 6, ItemContainer::SMALL_CHEST}});
    level->board().Deserialize(level->board().Serialize());
    const TreasureChest& chest = *TreasureChest::Of(level->board());
    const int& openings = Times(TreasureChest::OnOpened);
    EXPECT_EQ(chest.GetRemainingKeyIDs(), std::vector<std::string>{"chestKeyS"});

    PickAll({"chestKeyS"});
    // The key has been tapped, but the chest keeps its items until the key has turned.
    EXPECT_EQ(chest.count(), 6);
    Pick("chestKeyS");
    RunFor(2.5f);
    // The second key is attached as well, yet does not open the chest again.
    EXPECT_EQ(chest.keysAttached(), 2);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Count(GOAL), 6);
    EXPECT_FALSE(chest.Contains(GOAL));
    EXPECT_FALSE(level->board().Serialize().Has("treasureChest"));
}

TEST_F(SpecialsTest, AChestSavedWithItsKeyInOpensByItself)
{
    Start();
    // No tap will come for a key that is already in, so loading has to set off the opening. The
    // entry with an unknown id must not hold it back.
    level->board().Deserialize(Json::Parse(R"({"treasureChest": {"active": true, "items": [{"id": "anchor"}],
        "keys": [{"id": "unknown"}, {"id": "chestKeyS", "attached": true}]}})"));
    RunFor(1.5f);
    EXPECT_EQ(Count(GOAL), 1);
}

} // namespace
} // namespace rummage
