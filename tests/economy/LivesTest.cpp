/*
 * Tests how lives are spent, recharged, given and shown, by skipping time and reading the profile
 * and the manager afterwards. The numbers rest on a full count of five lives and one recharged
 * every 30 minutes. Time is skipped either with frames, as in a running game, or without them
 * before a restart, as in a closed one.
 */
#include "tests/economy/EconomyTest.h"

#include "economy/EconomyHooks.h"
#include "economy/counters/LivesCounter.h"
#include "profile/purchases/ProfilePurchases.h"

namespace rummage {
namespace {

class Lives : public EconomyTest {
protected:
    static double MinutesOfUnlimited() { return (lives().unlimitedEndTime - Clock::now()).totalMinutes(); }
};

TEST_F(Lives, RechargeFromTheMomentOfSpendingAndAcrossARestart)
{
    // The lives are full during this time, so it must not count toward the first recharge.
    SkipMinutes(100);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(livesManager().TryToTakeOneLife());
    EXPECT_FALSE(livesManager().TryToTakeOneLife());
    Profile::Save();

    SkipMinutes(20);
    EXPECT_EQ(lives().count, 0);
    // Of the first 30 minutes 20 are gone, which leaves 10; all five lives take 150 - 20 = 130.
    // The progress is the share still to wait, 10 / 30.
    EXPECT_NEAR(livesManager().timeToNextRecharge().totalMinutes(), 10, 0.01);
    EXPECT_NEAR(livesManager().timeToFullRecharge().totalMinutes(), 130, 0.01);
    EXPECT_NEAR(livesManager().rechargeProgress(), 1. / 3, 0.01);

    // No frame runs here, as the game is closed. In all 65 minutes have passed since the spending:
    // two lives, and 5 minutes toward the third, which leaves 25.
    Time::Skip(45 * 60);
    Restart();
    Launch();
    EXPECT_EQ(lives().count, 2);
    EXPECT_NEAR(livesManager().timeToNextRecharge().totalMinutes(), 25, 0.01);

    SkipMinutes(1000);
    EXPECT_EQ(lives().count, 5);
    // With all lives back, the time of the last recharge lies in the past, so the span is
    // negative.
    EXPECT_LT(livesManager().timeToFullRecharge(), TimeSpan::ZERO);
}

TEST_F(Lives, NeverRechargeByTheDevicesClock)
{
    lives().count = 1;
    m_isClockReady = false;
    // Nothing is added while the clock is not ready, but the time is not lost: once it is, 65
    // minutes give two lives, from 1 to 3.
    SkipMinutes(65);
    EXPECT_EQ(lives().count, 1);
    EXPECT_EQ(livesManager().timeToNextRecharge(), TimeSpan::ZERO);

    m_isClockReady = true;
    Step();
    EXPECT_EQ(lives().count, 3);
}

TEST_F(Lives, ANextTimeTooFarAheadIsPulledBackAndAZeroIntervalFillsAtOnce)
{
    lives().count = 3;
    // Three days ahead is far more than one interval. The next frame brings it back, so 30 minutes
    // are enough for the fourth life.
    lives().nextRechargeTime = Clock::utcNow().AddDays(3);
    Step();
    SkipMinutes(30);
    EXPECT_EQ(lives().count, 4);

    Config::instance().Set("lives.rechargeDuration", 0);
    // With an interval of zero there is no share to work out, and 0 is expected.
    EXPECT_EQ(livesManager().rechargeProgress(), 0);
    Step(2);
    EXPECT_EQ(lives().count, 5);
}

TEST_F(Lives, AnUnlimitedPeriodIsFreeAddsUpAndIsCappedUntilAPurchase)
{
    // With no life in hand, a successful take can only come from the unlimited period.
    lives().count = 0;
    livesManager().GiveUnlimitedLives(30);
    livesManager().GiveUnlimitedLives(60);
    EXPECT_NEAR(MinutesOfUnlimited(), 90, 0.01);
    EXPECT_TRUE(livesManager().TryToTakeOneLife());
    EXPECT_TRUE(livesManager().isUsedUnlimitedLives());

    // 90 minutes and 200 hours would exceed the cap, so 150 hours remain.
    livesManager().GiveUnlimitedLives(200 * 60);
    Step();
    EXPECT_NEAR(MinutesOfUnlimited(), 150 * 60, 0.01);

    // Once a purchase is on record the cap no longer holds, and the further hour is added in full
    // to make 151.
    Profile::instance().previousPurchases().purchases.emplace_back();
    livesManager().GiveUnlimitedLives(60);
    Step();
    EXPECT_NEAR(MinutesOfUnlimited(), 151 * 60, 0.01);
}

TEST_F(Lives, LivesRechargeUnderAnUnlimitedPeriodThatEndsWhileTheGameIsClosed)
{
    lives().count = 0;
    livesManager().GiveUnlimitedLives(60);
    EXPECT_TRUE(livesManager().TryToTakeOneLife());
    Profile::Save();

    // The period of 60 minutes is over, yet the lives recharged from its start: 95 minutes give
    // three.
    Time::Skip(95 * 60);
    Restart();
    Launch();
    EXPECT_FALSE(livesManager().hasUnlimitedLives());
    EXPECT_EQ(lives().count, 3);
    // This take uses a real life again, so the count falls from 3 to 2.
    EXPECT_TRUE(livesManager().TryToTakeOneLife());
    EXPECT_FALSE(livesManager().isUsedUnlimitedLives());
    EXPECT_EQ(lives().count, 2);
}

TEST_F(Lives, VouchersFillUpToACapThatAFeatureMayRaise)
{
    int extra = 3;
    // Captured by reference, so setting `extra` later lowers the cap for the manager as well.
    EconomyHooks::extraLivesCapacity.Fill([&] { return extra; });
    livesManager().AddVoucher(LifeVoucher::SourceType::STORE, "", 9);
    // There is one voucher, so index 1 is refused. Using the voucher of nine fills up to 5 + 3 =
    // 8, and it is used up whole.
    EXPECT_FALSE(livesManager().ConsumeVoucher(1));
    EXPECT_TRUE(livesManager().ConsumeVoucher(0));
    EXPECT_EQ(lives().count, 8);
    EXPECT_TRUE(lives().vouchers.empty());

    // Lives held above a cap that has fallen are kept by what adds lives, and only discarding takes them.
    extra = 0;
    rewardManager().ClaimRewards({{Reward::Type::REFILL_LIFE, 2}});
    livesManager().AddVoucher(LifeVoucher::SourceType::REWARD, "", 1);
    livesManager().ConsumeVoucher(0);
    EXPECT_EQ(lives().count, 8);
    // Leaves seven, still above the cap of five, and discarding then takes the other two.
    livesManager().TryToTakeOneLife();
    EXPECT_TRUE(livesManager().isBeyondMaxRechargeCap());
    livesManager().DiscardOverchargedLives(false);
    EXPECT_EQ(lives().count, 5);
}

TEST_F(Lives, TheCounterShowsFullTheTimerTheBankAndTheUnlimitedPeriod)
{
    Build("<LivesCounter/>");
    EXPECT_EQ(TextAt("LivesCounterText"), "Full");

    livesManager().TryToTakeOneLife();
    livesManager().AddVoucher(LifeVoucher::SourceType::REWARD, "", 1);
    livesManager().AddVoucher(LifeVoucher::SourceType::STORE, "", 2);
    // 29.24 minutes leave about 45.6 seconds of the 30 minutes, shown as 00:45. The fourth life is
    // still the last one, and the vouchers of 1 and 2 add up to 3.
    SkipMinutes(29.24);
    EXPECT_EQ(TextAt("LivesText"), "4");
    EXPECT_EQ(TextAt("LivesCounterText"), "00:45");
    EXPECT_EQ(TextAt("AmountText"), "3");
    EXPECT_FALSE(At("PlusButton").isActive());

    // With automatic updates off the counter does not take up the new period. Switching them on
    // refreshes it at once, with no frame between.
    The<LivesCounter>("LivesCounter").setAutoUpdate(false);
    livesManager().GiveUnlimitedLives(90);
    Step();
    EXPECT_FALSE(At("UnlimitedLivesSymbol").isActive());
    The<LivesCounter>("LivesCounter").setAutoUpdate(true);
    EXPECT_TRUE(At("UnlimitedLivesSymbol").isActive());
    // Slightly less than 90 minutes remain, so the hours are rounded up.
    EXPECT_EQ(TextAt("LivesCounterText"), "2h");
}

} // namespace
} // namespace rummage
