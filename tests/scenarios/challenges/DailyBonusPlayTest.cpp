/*
 * Plays the daily bonus through its popup over three days and across restarts, comparing coins,
 * magnets and days claimed with what they were before. ClaimDay taps a cell of a popup that is
 * already open, so each day begins with WaitForPopup. The last test switches the feature off and
 * expects home to be reached with nothing recorded.
 */
#include "profile/events/ProfileDailyBonus.h"
#include "tests/scenarios/challenges/ChallengeTest.h"

namespace rummage {
namespace {

class DailyBonusPlay : public ChallengeTest {
protected:
    static ProfileDailyBonus& saved() { return Profile::instance().dailyBonus(); }

    void WaitForPopup()
    {
        game().WaitFor("the daily bonus", [&] { return game().top() == "dailyBonus"; });
    }

    /// Taps the day once it takes a claim, and waits for the claim to settle.
    void ClaimDay(const std::string& day)
    {
        game().WaitFor(day, [&] { return game().CanTap(day); });
        game().Wait(1.5);
        game().Tap(day);
        game().Wait(1);
    }
};

TEST_F(DailyBonusPlay, AStreakDayAWeekdayAndAChestAcrossKills)
{
    const DateTime start(2026, 12, 15, 12);
    Launch(20, Json::Object({{"dailyBonus.enabled", true}}), start);
    WaitForPopup();
    const int coins = player().coins;
    ClaimDay("Day1");
    EXPECT_EQ(player().coins, coins + 50) << "a single reward is granted at the tap";
    EXPECT_EQ(saved().daysCollected(), 1);

    game().Restart();
    game().Home();
    EXPECT_EQ(player().coins, coins + 50);
    EXPECT_NE(game().top(), "dailyBonus") << "once a day";

    ComeBack(start.AddDays(1));
    WaitForPopup();
    // CanTap holds for a claimed day too, so ClaimDay returns normally here, and only the
    // unchanged coins tell that nothing was paid.
    ClaimDay("Day1");
    EXPECT_EQ(player().coins, coins + 50) << "a claimed day takes no tap";
    ClaimDay("Day2");
    // Day 1 paid 50 and day 2 adds 75.
    EXPECT_EQ(player().coins, coins + 125);

    // Day 3 holds coins and a magnet, which its chest grants as they are taken.
    ComeBack(start.AddDays(2));
    WaitForPopup();
    const int magnets = player().magnets;
    ClaimDay("Day3");
    EXPECT_EQ(player().coins, coins + 125) << "nothing is granted before the chest";
    game().WaitFor("the chest", [&] { return game().IsVisible("RewardOverlayDailyBonusChest"); });
    // The condition itself taps, once for each time it is checked, until the chest has paid.
    game().WaitFor("the claim", [&] {
        game().TapAt({270, 585});
        return player().coins != coins + 125;
    });
    // The restart follows the first change in coins, so the magnet and the day must have been kept
    // along with them: 125 + 100 makes 225.
    game().Restart();
    game().Home();
    EXPECT_EQ(player().coins, coins + 225);
    EXPECT_EQ(player().magnets, magnets + 1);
    EXPECT_EQ(saved().daysCollected(), 3);
}

TEST_F(DailyBonusPlay, OffItNeverHoldsUpTheHomeChain)
{
    Launch(20, Json::Object({{"dailyBonus.enabled", false}}));
    game().Home();
    EXPECT_EQ(saved().daysCollected(), 0);
    EXPECT_FALSE(saved().showedPopupForFirstTime);
}

} // namespace
} // namespace rummage
