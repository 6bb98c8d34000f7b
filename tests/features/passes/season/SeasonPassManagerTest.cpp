/*
 * Drives the season pass through a whole season on the fixture's own clock and a saved profile:
 * entering, earning tokens, claiming, buying, ending, the last-chance offer and the season after
 * it. Tests move time by writing m_now and then let the game run, because the end flow looks at
 * the clock at intervals and does not react to the write itself. State is read straight from the
 * saved profile, and a relaunch between an action and its checks shows that the result was stored
 * and not just held in memory.
 */
#include "features/passes/season/SeasonPassManager.h"
#include "features/events/challenges/MergedRewards.h"
#include "features/passes/PassesFeature.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/passes/ProfilePasses.h"
#include "store/StoreManager.h"
#include "tests/features/FeatureFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;
using Status = SeasonPassStatus;
using Fill = SeasonPassManager::ProgressFillStep;

/// The first built-in season.
const DateTime SEASON_END{2027, 1, 12};

class SeasonPassTest : public FeatureFixture {
protected:
    // The settings must be in place before Launch, since the pass decides on its status from them
    // as the game starts. The 12 hours given here are what later puts the end of the offer at
    // SEASON_END plus 12 hours.
    void SetUp() override
    {
        Set("seasonPass.enabled", true);
        Set("seasonPass.minimumLevel", 1);
        Set("seasonPass.lastChanceHours", 12);
        Launch();
    }

    void InstallFeatures() override { InstallPasses(scene()); }

    static SeasonPassManager& pass() { return SeasonPassManager::instance(); }
    static ProfileSeasonPass& saved() { return Profile::instance().seasonPass(); }
    static int coins() { return Profile::instance().player().coins.value(); }

    // Buys through the store's completion event and never calls the pass directly. The product id
    // is the same for both purchases, so the flag inside the analytics is the one thing that tells
    // a last chance from a premium pass.
    static void Buy(bool isLastChance)
    {
        StoreProduct product;
        product.id = pass().GetProductId();
        StoreManager::OnPurchaseComplete.Raise(true, product, pass().AsEngineAnalytics(isLastChance));
    }

    /// The season's end has passed and the end flow has had its check.
    void EndSeason()
    {
        m_now = SEASON_END.AddHours(1);
        // Running one second longer than the interval makes sure that a check falls after the new
        // time.
        RunFor(EventCheck::INTERVAL_SECONDS + 1);
    }

    // The reports come in the order they were sent. Those from before a Relaunch are gone, which
    // is why tests that relaunch do not expect the first season's "started".
    std::vector<std::string> Actions()
    {
        std::vector<std::string> actions;
        for (const Json& report : reports->byName["challenge"])
            actions.push_back(report["challengeAction"].asString());
        return actions;
    }
};

TEST_F(SeasonPassTest, ASeasonIsEnteredOnlyBeforeItsLastSixHours)
{
    EXPECT_EQ(pass().status(), Status::ACTIVE);
    EXPECT_EQ(saved().startTime, m_now);
    EXPECT_EQ(saved().endTime, SEASON_END);
    EXPECT_EQ(pass().GetCurrentEventSkinsPath(), "SeasonPass/SeasonPass01/");
    for (int tier = 0; tier < SeasonPassManager::TIERS_AMOUNT; ++tier) {
        EXPECT_TRUE(saved().freeRewards[tier].has_value()) << tier;
        EXPECT_TRUE(saved().premiumRewards[tier].has_value()) << tier;
    }
    EXPECT_THAT(Actions(), ElementsAre("started"));

    // Seven hours before the end still enters and five does not. The reset comes first because a
    // season already running would hide the decision about entering.
    for (const auto& [hoursBeforeEnd, enters] : {std::pair{7, true}, {5, false}}) {
        pass().ResetSeasonPass();
        m_now = SEASON_END.AddHours(-hoursBeforeEnd);
        pass().RefreshStatus(true);
        EXPECT_EQ(saved().isEventRunning, enters) << hoursBeforeEnd;
        EXPECT_EQ(pass().status(), enters ? Status::ACTIVE : Status::OVER) << hoursBeforeEnd;
    }
}

TEST_F(SeasonPassTest, ItUnlocksAtItsLevelAndEarnsNothingWhileOffOrOffline)
{
    Set("seasonPass.enabled", false);
    pass().RefreshStatus();
    EXPECT_EQ(pass().status(), Status::LOCKED);
    EXPECT_EQ(pass().CurrentTierIndex(), -1);
    // Tokens earned while locked are dropped, not kept for the unlock.
    pass().AddTokens(50);
    EXPECT_EQ(saved().tokensReceived, 0);

    Set("seasonPass.enabled", true);
    Set("seasonPass.minimumLevel", 3);
    pass().RefreshStatus();
    EXPECT_EQ(pass().status(), Status::LOCKED);
    // A saved level of 2 already meets the minimum of 3, and the unlock comes from Step, with no
    // call to RefreshStatus.
    Profile::instance().progress().savedLevel = 2;
    Step();
    EXPECT_EQ(pass().status(), Status::ACTIVE) << "reaching the level unlocks it";

    // The free reward of the first tier is still unclaimed here, yet without a clock nothing may
    // count as pending.
    m_isClockReady = false;
    pass().RefreshStatus();
    EXPECT_EQ(pass().status(), Status::OFFLINE);
    EXPECT_FALSE(pass().hasRewardsPending());
    EXPECT_EQ(pass().timeRemaining(), TimeSpan::ZERO);
}

TEST_F(SeasonPassTest, TokensFillTiersAndTheBarSteps)
{
    // The first tier costs nothing, so a new season has one tier complete.
    EXPECT_EQ(pass().GetCompletedTierCount(), 1);
    const int tier1 = pass().GetTokensForTier(1);
    pass().AddTokens(tier1);
    EXPECT_EQ(pass().GetCompletedTierCount(), 2);
    EXPECT_TRUE(pass().isTierFinished);
    // The steps run from the progress last shown to the present one: tier 1 fills from 0 to 1,
    // then tier 2 opens empty.
    EXPECT_THAT(pass().GetProgressFillSteps(), ElementsAre(Fill{1, 0, 1}, Fill{2, 0, 0}));
    // Moves the starting point of the next steps to here; without it the list below would begin
    // with tier 1 again.
    pass().UpdateLastProgressShown();

    // The halving is an integer division, so the exact 0.5 below needs an even token cost for tier
    // 2.
    pass().AddTokens(pass().GetTokensForTier(2) / 2);
    EXPECT_FALSE(pass().isTierFinished);
    EXPECT_FLOAT_EQ(pass().ProgressInCurrentTier(), 0.5f);
    EXPECT_THAT(pass().GetProgressFillSteps(), ElementsAre(Fill{2, 0, 0.5f}));
    EXPECT_THAT(Actions(), ElementsAre("started", "tier2"));

    const int before = saved().tokensReceived;
    Start();
    Win();
    EXPECT_EQ(saved().tokensReceived, before + pass().properties().levelCompletionTokens());
}

TEST_F(SeasonPassTest, TokensFromTheMostThatASaveHoldsStopAtTheLargestInt)
{
    // A mission's reward as a save may hold it, and then a little more.
    pass().AddTokens(INT32_MAX - 1);
    // The plain sum would be INT32_MAX + 4, which an int cannot hold. The total and the amount
    // collected since the last reading both have to stop at the limit.
    pass().AddTokens(5);
    EXPECT_EQ(saved().tokensReceived, INT32_MAX);
    EXPECT_EQ(pass().GetAndResetCollectedNowTokens(), INT32_MAX);
}

TEST_F(SeasonPassTest, EachRewardIsPaidOnceAcrossARestart)
{
    const int start = coins();
    const int paid = saved().freeRewards[0]->amount;
    ASSERT_EQ(saved().freeRewards[0]->type, Reward::Type::COIN);
    EXPECT_TRUE(pass().hasRewardsPending());
    EXPECT_TRUE(pass().ClaimFree(0));
    EXPECT_FALSE(pass().ClaimFree(0));
    EXPECT_FALSE(pass().ClaimFree(1)) << "not reached yet";
    EXPECT_FALSE(pass().ClaimPremium(1)) << "no premium pass";
    // The claim mark has to be saved with the coins; if it were lost here, the same reward would
    // be paid twice.
    Relaunch();
    EXPECT_FALSE(pass().ClaimFree(0));
    EXPECT_EQ(coins(), start + paid);
    EXPECT_FALSE(pass().hasRewardsPending());
}

TEST_F(SeasonPassTest, TheStoreRecordsThePassAndTheLastChanceWhicheverWindowBoughtIt)
{
    const int& acquired = Times(SeasonPassManager::OnAcquire);
    Buy(false);
    EXPECT_TRUE(saved().hasPremiumPass);
    EXPECT_EQ(acquired, 1);
    Relaunch();
    EXPECT_TRUE(pass().IsPremiumPassActive());
    EXPECT_EQ(pass().AdditionalLivesCapacity(), Config::instance().GetValue("seasonPass.addMaxLives", 0));

    // Sets up an offer by hand with three hours left. Clearing the premium pass lets the checks
    // show that the second purchase does not set it again.
    saved().lastChanceEndTime = m_now.AddHours(3);
    saved().lastChanceRewards = {{Reward::Type::COIN, 300}};
    saved().hasPremiumPass = false;
    Buy(true);
    EXPECT_FALSE(saved().hasPremiumPass) << "a last chance buys the past season's rewards only";
    EXPECT_TRUE(saved().lastChanceRewards.empty());
    // The purchase uses the offer up, long before its three hours have passed.
    EXPECT_FALSE(pass().IsLastChanceActive());
    EXPECT_THAT(Actions(), ElementsAre("SeasonPassLastChance"));
}

TEST_F(SeasonPassTest, TheSeasonEndsWithOneGrantThenALastChanceThenTheNextSeason)
{
    // The tokens at the start of tier 4 complete tiers 0 to 3, four in all. One grant that passes
    // several tiers reports the highest count alone, so no "tier2" or "tier3" appears.
    pass().AddTokens(pass().GetTokensAtTierStart(4));
    ASSERT_EQ(pass().GetCompletedTierCount(), 4);
    EXPECT_THAT(Actions(), ElementsAre("started", "tier4"));
    ASSERT_TRUE(pass().ClaimFree(1));
    EndSeason();
    EXPECT_EQ(pass().status(), Status::OVER);
    EXPECT_TRUE(pass().ShouldShowRewardedOverleyOnFinish());

    // Premium rewards of tiers 1 and 2: the last tier reached is left out.
    std::vector<Reward> premium;
    for (int tier : {1, 2})
        premium.push_back(*saved().premiumRewards[tier]);
    // Rewards of one type are joined in the offer, so it is compared with the merged list and not
    // with the two rewards as they stand in their tiers.
    EXPECT_EQ(saved().lastChanceRewards, MergeByType(premium));
    // The 12 hours count from the end of the season, not from the check that noticed it an hour or
    // more later.
    EXPECT_EQ(saved().lastChanceEndTime, SEASON_END.AddHours(12));
    EXPECT_TRUE(pass().IsLastChanceActive());

    const int start = coins();
    int expected = 0;
    // Summed before the claim, while the rewards still count as unclaimed.
    for (const Reward& reward : pass().GetUnclaimedRewards())
        expected += reward.type == Reward::Type::COIN ? reward.amount : 0;
    pass().ClaimEndOfSeasonRewards();
    Relaunch();
    EXPECT_EQ(coins(), start + expected);
    EXPECT_FALSE(pass().hasRewardsPending());
    EXPECT_FALSE(pass().ShouldShowRewardedOverleyOnFinish());

    // The season waits for its last-chance popup, then the next one is entered while the offer stays.
    EXPECT_TRUE(pass().HandleLastChanceStartedPopup());
    RunFor(EventCheck::INTERVAL_SECONDS + 1);
    EXPECT_EQ(saved().seasonPassesAlreadyFinished, 1);
    EXPECT_EQ(saved().startTime, m_now);
    EXPECT_EQ(pass().status(), Status::ACTIVE);
    EXPECT_TRUE(pass().IsLastChanceActive());
    // One hour past the end of the offer, while the season entered above goes on.
    m_now = SEASON_END.AddHours(13);
    RunFor(EventCheck::INTERVAL_SECONDS + 1);
    EXPECT_FALSE(pass().IsLastChanceActive());
    EXPECT_THAT(Actions(), ElementsAre("ended", "started"));
}

TEST_F(SeasonPassTest, SecretChestsFollowTheLastTierForOwners)
{
    Buy(false);
    const int bonus = pass().SecretBonusTokens();
    // Stops five tokens short of the end and marks that as shown, so that the next grant crosses
    // the last tier, one whole chest and half of a second.
    pass().AddTokens(pass().TotalTokensInPass() - 5);
    pass().UpdateLastProgressShown();
    pass().AddTokens(5 + bonus + bonus / 2);
    Step();
    EXPECT_EQ(pass().status(), Status::SECRET_BONUS);
    EXPECT_EQ(pass().GetCompletedSecretBonusesCount(), 1);
    EXPECT_EQ(saved().currentSecretBonusNumber, 2);
    // The share of tier 30 that was filled when the bar was last shown, five tokens before its
    // end.
    const float lastStart
        = float(pass().TotalTokensInPass() - 5 - pass().GetTokensAtTierStart(30)) / float(pass().GetTokensForTier(30));
    // Chests come after the last tier as step 31, once for each chest touched: the first fills up,
    // the second stops halfway.
    EXPECT_THAT(pass().GetProgressFillSteps(), ElementsAre(Fill{30, lastStart, 1}, Fill{31, 0, 1}, Fill{31, 0, 0.5f}));

    int unclaimed = 0;
    const auto rewards = pass().GetScaledSecretBonusRewards(unclaimed);
    EXPECT_EQ(unclaimed, 1);
    EXPECT_TRUE(pass().CanClaimCurrentSecretBonus());
    pass().ClaimSecretBonuses(unclaimed, rewards);
    Relaunch();
    EXPECT_FALSE(pass().CanClaimCurrentSecretBonus());
    // The claim takes no tokens away: one and a half chests less the finished one leave half a
    // chest.
    EXPECT_EQ(pass().GetSecretBonusTokensInCurrentStep(), bonus / 2);
}

} // namespace
} // namespace rummage
