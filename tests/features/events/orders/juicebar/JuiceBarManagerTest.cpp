/*
 * Exercises a weekly event from the opening of its window through fruits, orders and prizes to its
 * end. Starting it fills the saved entry with tier goals, a set of fruits and dealt and queued
 * orders; won levels add fruits, orders take them and raise the progress, and the progress opens
 * the prizes in order. Many tests write a state straight into that saved entry, and relaunch where
 * they need to see that a change was kept. After the clock moves, a frame updates the status,
 * while closing an event waits for the periodic check. The last tests build the details and a
 * tier's orders directly.
 */
#include "engine/values/Checked.h"
#include "features/events/orders/juicebar/JuiceBarOrders.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/features/events/orders/juicebar/JuiceBarFixture.h"
#include "tests/support/ExpectedErrors.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

namespace rummage {
namespace {

using Status = JuiceBarStatus;

class JuiceBarManagerTest : public JuiceBarFixture { };

TEST_F(JuiceBarManagerTest, AnEventStartsInItsWindowWithOrdersThatPayEveryTierExactly)
{
    ASSERT_EQ(juiceBar().status(), Status::ACTIVE);
    // The saved start is the opening of the window on Monday at 11:00, not the moment of the
    // launch, which comes later.
    EXPECT_EQ(saved().startTime, DateTime(2026, 12, 14, 11));
    EXPECT_EQ(saved().endTime, DateTime(2026, 12, 16, 11));
    EXPECT_EQ(saved().tiersGoals, (std::vector<int>{100, 150, 200, 250, 300}));
    const std::vector<Json> started = Take("challenge");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["challengeAction"].asString(), "started");
    // The id is the start date, 14 December 2026, written as day, month and year.
    EXPECT_EQ(started[0]["challengeID"].asString(), "14122026");
    EXPECT_EQ(started[0]["challengeProperties"].asString(), saved().challengeName);

    // Every order of the event, dealt or queued, in the order of their ids.
    std::vector<OrderProperties> all = saved().orders;
    for (const std::optional<OrderData>& slot : saved().currentOrders)
        all.push_back(slot->properties);
    std::ranges::sort(all, {}, &OrderProperties::id);
    int paid = 0;
    // Ids run from 0 without a gap or a repeat over dealt and queued orders together, so the
    // sorted list has to match a plain counter.
    for (int id = 0; const OrderProperties& order : all) {
        EXPECT_EQ(order.id, id++);
        EXPECT_EQ(order.reward % 10, 0);
        EXPECT_GE(order.reward, 20);
        EXPECT_LE(order.reward, 100);
        EXPECT_EQ(order.speedBonusTime, order.reward / 2);
        paid += order.reward;
    }
    // Each order's reward is random within its bounds, but the sum is fixed: the goals 100 + 150 +
    // 200 + 250 + 300 make 1000. A player who completes all the orders reaches the last prize
    // without any speed bonus.
    EXPECT_EQ(paid, saved().finalGoal());
    EXPECT_EQ(saved().finalGoal(), 1000);
}

TEST_F(JuiceBarManagerTest, AFruitWhoseSavedPicturesAreDamagedGetsItsLookBack)
{
    // A copy and not a reference, because the saved entry is damaged below and then loaded again.
    const VisualItemProperties first = saved().currentItemSet.at(0);
    saved().currentItemSet[0].tumbleIconPath = "<b><color=";
    saved().currentItemSet[0].screenIconPath.clear();
    Profile::Save();
    Relaunch();
    EXPECT_EQ(saved().currentItemSet.at(0).tumbleIconPath, first.tumbleIconPath);
    EXPECT_EQ(saved().currentItemSet.at(0).screenIconPath, first.screenIconPath);
    // The id was left whole, and the repair must not change it.
    EXPECT_EQ(saved().currentItemSet.at(0).itemId, first.itemId);
}

TEST_F(JuiceBarManagerTest, TheFirstEventGivesTheFruitsOfItsTutorialOrderAndNoSpeedBonus)
{
    const OrderData& tutorial = *juiceBar().GetOrder(JuiceBarManager::TUTORIAL_ORDER_INDEX);
    EXPECT_TRUE(tutorial.isOrderTutorial());
    // Nothing was stocked by the test, so the start of the first event itself must have given
    // these fruits. The count of 1 below shows that they do not complete a second order.
    EXPECT_TRUE(juiceBar().CanCompleteOrder(JuiceBarManager::TUTORIAL_ORDER_INDEX));
    for (int slot = 0; slot < JuiceBarManager::ORDERS_AMOUNT; ++slot)
        EXPECT_FALSE(juiceBar().GetOrder(slot)->isSpeedBonus);
    EXPECT_EQ(juiceBar().CountCompleteOrders(), 1);
}

TEST_F(JuiceBarManagerTest, TheWeeklyWindowOpensOnItsDayAtItsTimeAndIsNeverStartedLate)
{
    struct Case {
        DateTime now;
        Status status;
        DateTime next;
    };
    // The window opens on Monday at 11:00 and closes on Wednesday at 11:00; the opening instant
    // belongs to it and the closing one does not. While it is open, the next start is that of the
    // running window, and only afterwards the following Monday.
    const Case cases[] = {
        {{2026, 12, 14, 10, 59}, Status::NON_ACTIVE, {2026, 12, 14, 11}},
        {{2026, 12, 14, 11}, Status::ACTIVE, {2026, 12, 14, 11}},
        {{2026, 12, 16, 10, 59}, Status::ACTIVE, {2026, 12, 14, 11}},
        {{2026, 12, 16, 11}, Status::NON_ACTIVE, {2026, 12, 21, 11}},
        {{2026, 12, 19, 8}, Status::NON_ACTIVE, {2026, 12, 21, 11}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.now.ToIso8601());
        // An empty profile is saved before each relaunch, since an event kept from the case before
        // would decide the status instead of the clock.
        Profile::Reset();
        Profile::Save();
        m_now = test.now;
        Relaunch();
        EXPECT_EQ(juiceBar().status(), test.status);
        EXPECT_EQ(juiceBar().GetNextEventStartTime(), test.next);
    }
}

TEST_F(JuiceBarManagerTest, FruitsComeOnceTheStartPopupIsSeenAndOnlyAWonLevelStoresThem)
{
    // Only the count of 5 has any weight, which makes the random number of fruits in a level
    // certain.
    for (int count = 0; count <= JuiceBarProperties::MAX_ITEMS_IN_LEVEL; ++count)
        Set(fmt::format("juiceBar.fruitCountWeight{}", count), count == 5 ? 1 : 0);
    Relaunch();
    Start();
    EXPECT_EQ(std::ranges::count(level->board().items(), ItemType::JUICE_BAR_ITEMS, &Item::type), 0);

    saved().startPopupShown = true;
    // Copied, because later levels change the saved fruits themselves.
    const std::vector<int> before = saved().itemsCollected;
    Start();
    EXPECT_EQ(std::ranges::count(level->board().items(), ItemType::JUICE_BAR_ITEMS, &Item::type), 5);
    const std::string first = juiceBar().itemId(JuiceBarFruit::FRUIT_1);
    Pick(first);
    Pick(first);
    // Picked fruits are counted after a little time has run, not at the moment of the pick.
    RunFor(1);
    EXPECT_EQ(juiceBar().levelItemsCollectedTotal(), 2);
    Start(); // given up
    EXPECT_EQ(saved().itemsCollected, before);

    Pick(first);
    RunFor(1);
    Win();
    Relaunch();
    // The two fruits of the level given up are lost, and the single one of the won level is kept.
    // The first kind is held at index 0.
    EXPECT_EQ(saved().fruitsHeld(JuiceBarFruit::FRUIT_1), before[0] + 1);
}

TEST_F(JuiceBarManagerTest, AnOrderChosenInItsSpeedBonusPaysDoubleAndTakesItsFruits)
{
    saved().currentTutorialState = JuiceBarTutorialState::DONE;
    OrderData& order = *saved().currentOrders[0];
    // The bonus is set up by hand to last one minute, so that choosing the order at second 59
    // falls just inside it.
    order.isSpeedBonus = true;
    order.speedBonusEndTime = m_now.AddMinutes(1);
    Stock(0);
    const int reward = order.properties.reward;
    // The next order dealt must not get a bonus of its own, or the plain reward expected further
    // down would be doubled.
    for (OrderProperties& queued : saved().orders)
        queued.speedBonusChance = 0;

    EXPECT_TRUE(juiceBar().CompleteOrder(0, m_now.AddSeconds(59)));
    EXPECT_EQ(saved().currentProgress(), 2 * reward);
    EXPECT_EQ(saved().ordersCompleted, 1);
    // A completed order leaves its slot empty until UpdateOrder deals a new one, which is why
    // completing the same slot again fails.
    EXPECT_FALSE(juiceBar().GetOrder(0));
    const std::vector<Json> ended = Take("orderEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["orderCoinsReceived"].asInt(), 2 * reward);
    EXPECT_TRUE(ended[0]["orderSpeedBonusActive"].asBool());
    EXPECT_FALSE(juiceBar().CompleteOrder(0, m_now));

    ASSERT_TRUE(juiceBar().UpdateOrder(0, m_now));
    Stock(0);
    const int next = juiceBar().GetOrder(0)->properties.reward;
    EXPECT_TRUE(juiceBar().CompleteOrder(0, m_now));
    EXPECT_EQ(saved().currentProgress(), 2 * reward + next);
    Relaunch();
    EXPECT_EQ(saved().currentProgress(), 2 * reward + next);
    EXPECT_EQ(saved().ordersCompleted, 2);
}

TEST_F(JuiceBarManagerTest, AnOrderCompletedInPlayIsAnnouncedOnceAndALoadedProfileAnnouncesNone)
{
    const Tracked listener;
    int announced = 0;
    // The amounts passed are added up, so a repeated announcement and a wrong amount would both
    // show in the sum.
    JuiceBarManager::OnOrderCompleted.Subscribe(listener, [&](int orders) { announced += orders; });
    saved().currentTutorialState = JuiceBarTutorialState::DONE;
    Stock(0);

    EXPECT_TRUE(juiceBar().CompleteOrder(0, m_now));
    EXPECT_FALSE(juiceBar().CompleteOrder(0, m_now));
    EXPECT_EQ(announced, 1);
    Relaunch();
    EXPECT_EQ(saved().ordersCompleted, 1);
    EXPECT_EQ(announced, 1) << "restoring the orders done is no new order";
}

TEST_F(JuiceBarManagerTest, AnOrderOfAFruitThatIsNoneOfTheKindsCannotBeCompleted)
{
    saved().currentTutorialState = JuiceBarTutorialState::DONE;
    Stock(0);
    OrderData& order = *saved().currentOrders[0];
    ASSERT_TRUE(juiceBar().CanCompleteOrder(0));
    // The kinds run from 1 to 3. The values just outside both ends and a negative one are tried,
    // as a saved number may hold any of them, and each has to be refused without completing the
    // order.
    for (const int kind : {0, 4, -1}) {
        order.properties.items[0].type = static_cast<JuiceBarFruit>(kind);
        EXPECT_FALSE(juiceBar().CanCompleteOrder(0)) << kind;
        EXPECT_FALSE(juiceBar().CompleteOrder(0, m_now)) << kind;
    }
}

TEST_F(JuiceBarManagerTest, OnlyOneSpeedBonusRunsAtATime)
{
    saved().currentTutorialState = JuiceBarTutorialState::DONE;
    for (std::optional<OrderData>& order : saved().currentOrders)
        order->properties.speedBonusChance = 1;
    // A chance of 1 makes the bonus certain for whichever order is dealt, so only the rule of one
    // at a time can hold it back.
    for (OrderProperties& order : saved().orders)
        order.speedBonusChance = 1;
    // UpdateOrder deals into an empty slot, so the slot is cleared before each deal.
    saved().currentOrders[0].reset();
    EXPECT_TRUE(juiceBar().UpdateOrder(0, m_now)->isSpeedBonus);
    saved().currentOrders[1].reset();
    EXPECT_FALSE(juiceBar().UpdateOrder(1, m_now)->isSpeedBonus);
    m_now = m_now.AddHours(2); // the first bonus has run out
    saved().currentOrders[1].reset();
    EXPECT_TRUE(juiceBar().UpdateOrder(1, m_now)->isSpeedBonus);
}

TEST_F(JuiceBarManagerTest, PrizesAreTakenInOrderEachOnceAndTheLastEndsTheEventForItsWindow)
{
    // The goals add up: the first prize takes 100, the second 100 + 150 = 250 and the third 450. A
    // progress of 260 therefore opens two of them.
    saved().setCurrentProgress(260);
    EXPECT_TRUE(juiceBar().CanClaimPrize(0));
    EXPECT_TRUE(juiceBar().CanClaimPrize(1));
    EXPECT_FALSE(juiceBar().CanClaimPrize(2));
    const int coins = Profile::instance().player().coins;
    // Prizes are checked by an index from 0, while their rewards are asked for by a number from 1;
    // this is the first prize in both.
    ASSERT_TRUE(juiceBar().ClaimPrize(juiceBar().GetRewards(1)));
    Relaunch();
    EXPECT_EQ(saved().prizesClaimed, 1);
    EXPECT_EQ(Profile::instance().player().coins, coins + 50);
    EXPECT_FALSE(juiceBar().CanClaimPrize(0));

    saved().setCurrentProgress(1000);
    // No prize number is passed: a claim takes the next one in order and hands out the rewards it
    // was given, here none. Four more claims make five, and a sixth is refused.
    for (int number = 2; number <= 5; ++number)
        ASSERT_TRUE(juiceBar().ClaimPrize({}));
    EXPECT_FALSE(juiceBar().ClaimPrize({}));
    RunFor(0.1f);
    EXPECT_EQ(juiceBar().status(), Status::DONE);
    // A DONE event is closed only after its end popup was shown and the periodic check has run.
    saved().endPopupShown = true;
    RunFor(EventCheck::INTERVAL_SECONDS + 0.5f);
    EXPECT_EQ(juiceBar().status(), Status::NON_ACTIVE);
    // The clock is still inside the window, so the start of the finished event is remembered to
    // keep the same window from starting it anew.
    EXPECT_EQ(saved().lastEventStartTime, DateTime(2026, 12, 14, 11));
}

TEST_F(JuiceBarManagerTest, AnEventOverByTimeEndsAtTheNextCheckAndItsFruitsLapse)
{
    saved().fruitsHeld(JuiceBarFruit::FRUIT_2) = 7;
    // The closing instant itself already counts as over. The first frame shows OVER, and the check
    // after it clears the fruits and sets the start to DateTime::MIN, which stands for no event.
    m_now = DateTime(2026, 12, 16, 11);
    RunFor(0.1f);
    EXPECT_EQ(juiceBar().status(), Status::OVER);
    RunFor(EventCheck::INTERVAL_SECONDS + 0.5f);
    EXPECT_EQ(juiceBar().status(), Status::NON_ACTIVE);
    EXPECT_EQ(saved().fruitsHeld(JuiceBarFruit::FRUIT_2), 0);
    EXPECT_EQ(saved().startTime, DateTime::MIN);
    bool ended = false;
    // The launch left a report of the start under the same name, so the end is searched for among
    // them.
    for (const Json& report : Take("challenge"))
        ended = ended || report["challengeAction"].asString() == "ended";
    EXPECT_TRUE(ended);
}

TEST_F(JuiceBarManagerTest, ABelowLevelPlayerSeesTheButtonLockedWhileAnEventRuns)
{
    Set("juiceBar.minimumLevel", 10);
    Relaunch();
    EXPECT_EQ(juiceBar().status(), Status::LOCKED);
    EXPECT_TRUE(juiceBar().shouldShowButtonLocked());
    // The locked button must not vanish when the clock is lost.
    m_isClockReady = false;
    EXPECT_TRUE(juiceBar().shouldShowButtonLocked());
    m_isClockReady = true;

    Profile::instance().progress().savedLevel = 9;
    // A saved level of 9 satisfies a minimum of 10, and the call brings the status up to date at
    // once, without a frame.
    juiceBar().TryToUnlock();
    EXPECT_EQ(juiceBar().status(), Status::ACTIVE);
    EXPECT_FALSE(juiceBar().shouldShowButtonLocked());
}

TEST_F(JuiceBarManagerTest, AStartTimeFarAheadStillPicksAFruitSet)
{
    Set("juiceBar.startTime", "20401217110000"); // a Monday, 14 years on
    Profile::Reset();
    Profile::Save();
    Relaunch();
    // The windows repeat weekly before the configured start as well as after it, so the present
    // Tuesday lies in one of them. The choice of a fruit set has to work for a window that comes
    // before the start.
    ASSERT_EQ(juiceBar().status(), Status::ACTIVE);
    EXPECT_EQ(saved().currentItemSet.size(), 3u);
}

TEST_F(JuiceBarManagerTest, FruitsWorthNoCoinsLeaveTheJuiceBarOff)
{
    // One kind of fruit without worth in a single tier is enough to keep the whole feature off. No
    // event is started, and a forced refresh does not change that.
    Set("juiceBar.orders.tier3.rareCoinValue", 0);
    Profile::Reset();
    Profile::Save();
    Relaunch();
    EXPECT_EQ(juiceBar().status(), Status::LOCKED);
    EXPECT_EQ(saved().startTime, DateTime::MIN);
    juiceBar().RefreshStatus(true);
    EXPECT_EQ(juiceBar().status(), Status::LOCKED);
}

TEST_F(JuiceBarManagerTest, DetailsThatCannotMakeTheirOrdersAreRefused)
{
    const std::string tier = R"({"ordersFrom": 3, "ordersTo": 3, "coinsFrom": 20, "coinsTo": 50, "goalSize": 100})";
    const std::string fruits = R"("fruits": [{"name": "A"}, {"name": "B"}, {"name": "C"}])";
    struct Case {
        std::string_view what;
        std::string details;
    };
    // Each case breaks one rule and keeps the rest valid. The goal out of reach comes from three
    // orders of at most 30 coins, which pay 90 of the 100 needed; the valid tier allows 50 each.
    const Case cases[] = {
        {"no step", R"({"coinsStep": 0, "tiers": [)" + tier + "], " + fruits + R"(, "fruitSets": [["A","B","C"]]})"},
        {"no set", R"({"coinsStep": 10, "tiers": [)" + tier + "], " + fruits + "}"},
        {"no tier", R"({"coinsStep": 10, )" + fruits + R"(, "fruitSets": [["A","B","C"]]})"},
        {"goal out of reach",
            R"({"coinsStep": 10, "tiers": [{"ordersFrom": 3, "ordersTo": 3, "coinsFrom": 20, "coinsTo": 30,
               "goalSize": 100}], )"
                + fruits + R"(, "fruitSets": [["A","B","C"]]})"},
        {"unknown fruit",
            R"({"coinsStep": 10, "tiers": [)" + tier + "], " + fruits + R"(, "fruitSets": [["A","B","D"]]})"},
    };
    for (int n = 0; const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case gets a path of its own, so the constructor reads the text just added.
        const std::string path = "JSON/Bad" + std::to_string(n++) + ".json";
        AddAsset(path, test.details);
        EXPECT_THROW(JuiceBarProperties{path}, JsonError);
    }
}

TEST_F(JuiceBarManagerTest, ATierOfThreeOrdersPaysItsGoalInStepsWithinItsBounds)
{
    const JuiceBarProperties& details = *juiceBar().properties();
    // Three orders between 20 and 50 in steps of 10 can reach 100, for example as 20, 30 and 50.
    // The fruits' coin values are borrowed from the real details.
    const JuiceBarTier tier{.ordersFrom = 3,
        .ordersTo = 3,
        .coinsFrom = 20,
        .coinsTo = 50,
        .goalSize = 100,
        .itemCoins = details.tiers[0].itemCoins};
    // The split is random, so it is repeated to reach different ones; the sum must come out exact
    // in each round.
    for (int round = 0; round < 20; ++round) {
        int nextId = 5;
        const std::vector<OrderProperties> orders = JuiceBarOrders::MakeTier(tier, details, nextId);
        ASSERT_EQ(orders.size(), 3u);
        // The id is passed on by reference and moves by one for each order: three orders from 5
        // leave it at 8.
        EXPECT_EQ(nextId, 8);
        int sum = 0;
        for (const OrderProperties& order : orders) {
            EXPECT_EQ(order.reward % 10, 0);
            EXPECT_GE(order.reward, 20);
            EXPECT_LE(order.reward, 50);
            sum += order.reward;
        }
        EXPECT_EQ(sum, 100);
    }
    // A reward of 1 yields no fruits. The empty list is a normal answer that callers must expect.
    EXPECT_TRUE(JuiceBarOrders::DrawFruits(1, tier, details).empty());
}

} // namespace
} // namespace rummage
