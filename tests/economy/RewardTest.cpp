/*
 * Checks how rewards are rolled from tables, limited, exchanged and claimed, and how the widgets
 * display them. Tables come in as JSON, a roll yields a list of rewards, and claiming that list
 * changes the player's balances and lives, which the tests then read back. Both suite names are
 * aliases of one fixture, so they share its set-up, including a starting balance of 500 coins.
 * Features take part through hooks that the tests fill with lambdas over their own variables.
 */
#include "tests/economy/EconomyTest.h"

#include "economy/EconomyHooks.h"
#include "economy/counters/CoinCounter.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardRow.h"
#include "economy/rewards/TooltipRewards.h"

namespace rummage {
namespace {

using RewardTables = EconomyTest;
using RewardWidgets = EconomyTest;

TEST_F(RewardTables, ARollTakesOneRewardOfEachSlotByWeight)
{
    // Each inner array is a slot. The first chooses between weights 3 and an unstated one, which
    // has to count as 1; the slots with "none" and with no entries add nothing, so a roll holds
    // exactly one reward.
    rewardManager().LoadRemote(R"({"t": [
        [{"type": "coin", "amount": 100, "weight": 3}, {"type": "undo", "weight": 1}], [{"type": "none"}], []]})");
    int coins = 0;
    for (int i = 0; i < 1000; ++i) {
        const Rewards roll = rewardManager().GetRewards("t");
        ASSERT_EQ(roll.size(), 1u);
        coins += roll[0].type == COIN;
    }
    // Three in four of 1000 rolls is 750. The standard deviation is about 14, so a margin of 60
    // lets chance pass and still catches wrong weights.
    EXPECT_NEAR(coins, 750, 60);
    EXPECT_TRUE(rewardManager().GetRewards("unknown").empty());
}

TEST_F(RewardTables, BadRemoteTablesLeaveTheBuiltInOnes)
{
    rewardManager().LoadRemote("{");
    // The first text is not valid JSON. In the second, the chest table holds an option where a
    // slot array belongs, so it is refused by itself: its neighbour is taken and the chest keeps
    // its three rewards.
    rewardManager().LoadRemote(R"({"good": [[{"type": "undo"}]], "levelChest": [{"type": "coin"}]})");
    EXPECT_TRUE(rewardManager().HasTable("good"));
    EXPECT_EQ(rewardManager().GetRewards("levelChest").size(), 3u);
}

TEST_F(RewardTables, LivesKeepToTheRoomInTheBank)
{
    rewardManager().LoadRemote(R"({"t": [[{"type": "life", "amount": 5}]]})");
    lives().vouchers.resize(8);
    // With 8 vouchers held and room for 10, a rolled reward of 5 lives is cut to 2.
    EXPECT_EQ(rewardManager().GetRewards("t"), (Rewards{{LIFE, 2}}));

    // The claim reports the full 3 lives although the bank stops at 10 vouchers.
    EXPECT_EQ(rewardManager().ClaimRewards({{LIFE, 3}}).TotalOf(LIFE), 3);
    EXPECT_EQ(lives().vouchers.size(), 10u);
    // With the bank full the reward is dropped from the roll and does not appear with an amount of
    // zero.
    EXPECT_TRUE(rewardManager().GetRewards("t").empty());
}

TEST_F(RewardTables, AClaimGrantsEachKindAndSaves)
{
    lives().count = 1;
    // The boosters get different amounts, 1 to 6, on top of equal stocks of 3, so a grant that
    // lands on the wrong kind changes the list below. The 9 on the refill is ignored: lives go
    // from 1 to 5.
    rewardManager().Claim(Rewards{{COIN, 50}, {REFILL_LIFE, 9}, {UNLIMITED_LIFE, 10}, {SHUFFLE, 1}, {MAGNET, 2},
                              {FREEZE_TIME, 3}, {UNDO, 4}, {EXTRA_TIME, 5}, {SUPER_LIGHTNING, 6},
                              {UNLIMITED_EXTRA_TIME, 20}, {UNLIMITED_SUPER_LIGHTNING, 30}},
        "test");
    // The values are read after a restart, so they must have come through the save.
    Restart();
    Launch();

    const std::vector<int> counts{player().coins, lives().count, player().shuffles, player().magnets,
        player().freezeTime, player().undo, player().extraTime.count, player().superLightning.count};
    EXPECT_EQ(counts, (std::vector{550, 5, 4, 5, 6, 7, 8, 9}));
    EXPECT_NEAR((lives().unlimitedEndTime - Clock::now()).totalMinutes(), 10, 0.1);
    EXPECT_NEAR((player().extraTime.unlimitedEndTime - Clock::now()).totalMinutes(), 20, 0.1);
    EXPECT_NEAR((player().superLightning.unlimitedEndTime - Clock::now()).totalMinutes(), 30, 0.1);
}

TEST_F(RewardTables, AFeaturesKindsFallBackOnTheirAlternatives)
{
    const Rewards owned{{CARD_PACK_X3, 2}, {DOUBLE_WEEKLY, 60}};
    // With no handler filled, two packs become 60 coins, 30 for each, and the other kind keeps its
    // 60 while changing type. Claiming the kinds directly makes the same exchange, hence 560.
    EXPECT_EQ(rewardManager().GetAlternativeRewards(owned), (Rewards{{COIN, 60}, {UNLIMITED_SUPER_LIGHTNING, 60}}));
    rewardManager().ClaimRewards(owned);
    EXPECT_EQ(player().coins, 560);

    bool isRunning = true;
    Rewards granted;
    // The lambdas refer to the test's locals, so flipping the flag later takes effect without
    // filling the hook again.
    EconomyHooks::rewardHandlers.Fill("collectibles",
        {.kinds = {CARD_PACK_X3},
            .isAvailable = [&] { return isRunning; },
            .grant = [&](const Reward& reward) { granted.push_back(reward); }});
    rewardManager().ClaimRewards(rewardManager().GetAlternativeRewards(owned));
    // The handler receives the reward whole, with its amount of 2, in a single call, and no coins
    // are paid in addition.
    EXPECT_EQ(granted, (Rewards{{CARD_PACK_X3, 2}}));
    EXPECT_EQ(player().coins, 560);

    isRunning = false;
    EXPECT_EQ(rewardManager().GetAlternativeReward(owned[0]), Reward(COIN, 60));
}

TEST_F(RewardTables, ARolledFrameKeepsItsId)
{
    rewardManager().LoadRemote(R"({"t": [[{"type": "avatarFrame", "metadata": "12"}]]})");
    EXPECT_EQ(rewardManager().GetRewards("t").at(0).metadata, "12");
}

TEST_F(RewardWidgets, EveryKindHasAnIconAndItsCaption)
{
    Build("<RewardElement/>");
    auto& element = The<RewardElement>("RewardElement");
    // Relies on the kinds being numbered without gaps from the first to the last named here; a
    // kind added outside these two is not covered.
    for (int type = int(COIN); type <= int(AVATAR_FRAME); ++type) {
        element.Init({Reward::Type(type), 1});
        EXPECT_NE(element.GetActiveIcon(), nullptr) << type;
    }

    // Each kind has its own form: a bare number, a plus sign, a multiplier, or minutes split into
    // hours, as 90 gives "1h 30m". With no handler for them here, two wild cards show a bare 60.
    const std::pair<Reward, std::string> captions[] = {{{COIN, 250}, "250"}, {{LIFE, 3}, "+3"}, {{AVATAR_FRAME, 1}, ""},
        {{UNDO, 1}, "x1"}, {{UNLIMITED_LIFE, 90}, "1h 30m"}, {{WILD_CARD_R1, 2}, "60"}};
    for (const auto& [reward, caption] : captions) {
        element.Init(reward);
        EXPECT_EQ(TextAt("RewardAmountText"), caption);
    }
}

TEST_F(RewardWidgets, ARowKeepsAnyNumberInsideItsRectangle)
{
    Build(R"(<RewardRow size="600 300"/>)");
    // One row is filled again and again, so the exact child count also proves that earlier
    // elements are gone, down to none for 0.
    for (size_t count : {1, 4, 9, 0}) {
        The<RewardRow>("RewardRow").Init(Rewards(count, {UNDO, 1}));
        Step();
        ASSERT_EQ(At("RewardRow").children().size(), count);
        for (const Object* element : At("RewardRow").children()) {
            const Rect rect = element->Get<RectTransform>()->worldRect();
            // The row is 600 by 300 around the origin, which gives limits of 300 and 150 on either
            // side.
            EXPECT_TRUE(rect.min.x >= -300 && rect.max.x <= 300 && rect.min.y >= -150 && rect.max.y <= 150) << count;
        }
    }
}

TEST_F(RewardWidgets, ATooltipPutsPlusSignsBetweenNeighboursAndGoesByItself)
{
    Build("<TooltipRewards/>");
    auto& tooltip = The<TooltipRewards>("TooltipRewards");
    // The digits name the signs that should show. Eight rewards need all six, three in each of two
    // rows of four; five fit as three above two, joined by signs 1, 2 and 4.
    for (const auto& [count, expected] : {std::pair{8, "123456"}, {5, "124"}, {3, "1"}, {1, ""}}) {
        tooltip.Init(Rewards(size_t(count), {UNDO, 1}));
        std::string shown;
        for (char number : std::string("123456")) {
            if (At(std::string("PlusIcon") + number).isActive())
                shown += number;
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(At("RewardsBottomFour").isActive(), count > 2);
    }

    tooltip.setInitialDelay(1);
    tooltip.Animate();
    // The first second is the delay, and the whole run ends between 3.5 and 4 seconds.
    RunFor(3.5f);
    EXPECT_TRUE(tooltip.isPlaying());
    RunFor(0.5f);
    EXPECT_FALSE(tooltip.isPlaying());
}

TEST_F(RewardWidgets, TheCoinCounterCountsUpAndPrefersItsCustomAction)
{
    Build("<CoinCounter/>");
    auto& counter = The<CoinCounter>("CoinCounter");
    std::string calls;
    // The balance itself stays at 500, so following it would overwrite the number being counted up
    // to 600.
    counter.setAutoUpdate(false);
    counter.AnimateCounting(100, {m_owner, [&] { calls += "counted "; }});
    RunFor(0.35f);
    // About halfway through the count, so halfway between 500 and 600.
    EXPECT_NEAR(counter.displayedValue(), 550, 4);
    RunFor(1);
    EXPECT_EQ(TextAt("CoinCounter/Label"), "600");

    counter.SetMainActionCallback({m_owner, [&] { calls += "main"; }});
    counter.SetCustomActionCallback({m_owner, [&] { calls += "custom "; }});
    Tap({0, 0});
    // A custom action replaces the main one without removing it; clearing it makes the next tap
    // reach the main action again.
    counter.SetCustomActionCallback({});
    Tap({0, 0});
    EXPECT_EQ(calls, "counted custom main");
}

TEST_F(RewardWidgets, TheCoinCounterLeavesOutTheCoinsThatWaitToBeCountedUp)
{
    int hidden = 100;
    EconomyHooks::coinsNotYetShown.Fill("cardsShuffle", [&] { return hidden; });
    EconomyHooks::coinsShown.Fill([&] { hidden = 0; });
    Build("<CoinCounter/>");
    auto& counter = The<CoinCounter>("CoinCounter");
    Step();
    // The balance is 500, of which the hook holds back 100.
    EXPECT_EQ(TextAt("CoinCounter/Label"), "400");

    counter.AnimateCounting(100);
    RunFor(1.5f);
    EXPECT_EQ(TextAt("CoinCounter/Label"), "500");
    EXPECT_EQ(hidden, 0);
    // One more frame after the count, as the counter now takes its value from the balance again.
    // Had the hook still reported 100, it would drop back to 400.
    Step();
    EXPECT_EQ(TextAt("CoinCounter/Label"), "500");
}

} // namespace
} // namespace rummage
