#include "app/strings/StringManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Surface.h"
#include "tests/scenarios/challenges/DailyBonusScenario.h"

namespace rummage {
namespace {

/// The daily bonus's home button and its tile at the top of the shop.
class DailyBonusHome : public DailyBonusScenario {
protected:
    static constexpr std::string_view BADGE = "DailyBonusButton/ClaimButton";
    static constexpr std::string_view COUNTDOWN = "DailyBonusButton/DailyTimerText";

    Object& Visible(std::string_view name)
    {
        const auto found = game().FindVisible(name);
        if (found.empty())
            throw std::runtime_error("nothing visible of " + std::string(name));
        return *found.front();
    }
    float fill() { return Visible("DailyBonusBundle/ProgressFill").Get<Surface>()->fillAmount(); }

    /// Taps the tile's claim and the overlay until the gift is paid, and returns the coins it paid.
    int ClaimFromTheTile(std::string_view overlay)
    {
        const int coins = player().coins;
        game().Tap(TILE_CLAIM);
        TakeTheOverlay(overlay);
        return player().coins - coins;
    }

    int DailyGiftClaims()
    {
        const Json events = game().TakeEvents();
        int claims = 0;
        for (const Json& event : events.items())
            claims
                += event["name"].asString() == "rewardReceived" && event["params"]["rewardSource"] == Json("dailyGift");
        return claims;
    }
};

TEST_F(DailyBonusHome, AfterThePopupIsClosedTheButtonLeadsBackToItAndTheBadgeComesAtMidnight)
{
    LaunchAndCloseThePopup();
    EXPECT_TRUE(game().IsVisible(BADGE));
    EXPECT_FALSE(game().IsVisible(COUNTDOWN));

    const int coins = player().coins;
    game().Tap("DailyBonusButton");
    game().WaitFor("the daily bonus again", [&] { return game().CanTap("Day1"); });
    game().Wait(1.5);
    game().Tap("Day1");
    game().Wait(1);
    TapWhenThere("CloseButton");
    game().Home();
    EXPECT_EQ(player().coins, coins + 50);
    EXPECT_EQ(saved().daysCollected(), 1);
    game().Step();
    EXPECT_FALSE(game().IsVisible(BADGE));
    ASSERT_TRUE(game().IsVisible(COUNTDOWN));
    EXPECT_EQ(game().TextOf(COUNTDOWN).substr(0, 3), "11:");

    // Two seconds before local midnight, then frame by frame: the badge comes in the frame that the reward does.
    game().Skip(bonus().timeToNextClaim().totalSeconds() - 2);
    game().Step();
    ASSERT_FALSE(bonus().hasRewardsPending());
    int frames = 0;
    while (!bonus().hasRewardsPending()) {
        ASSERT_LT(++frames, 600) << "midnight never came";
        EXPECT_FALSE(game().IsVisible(BADGE));
        EXPECT_TRUE(game().IsVisible(COUNTDOWN));
        game().Step();
    }
    EXPECT_TRUE(game().IsVisible(BADGE));
    EXPECT_FALSE(game().IsVisible(COUNTDOWN));
    EXPECT_TRUE(Visible("DailyBonusButton/AnimationContainer").Get<Animator>()->IsIn("DailyBonusIconCollectBtn"));
}

TEST_F(DailyBonusHome, TheShopTilePaysTheDailyGiftOnceAcrossAKill)
{
    LaunchAndCloseThePopup();
    OpenTheShop();
    DailyGiftClaims();
    // The streak's first day, on a Tuesday: the tile pays the first day's gift, as the popup's cell would.
    EXPECT_EQ(ClaimFromTheTile("RewardOverlayDailyBonusGift"), 50);
    const int paid = player().coins;
    game().Restart();
    game().Home();
    EXPECT_EQ(player().coins, paid);
    EXPECT_EQ(saved().daysCollected(), 1) << "the claim was saved with the gift";
    EXPECT_FALSE(bonus().hasRewardsPending());
    EXPECT_EQ(DailyGiftClaims(), 1);

    OpenTheShop();
    EXPECT_FALSE(game().CanTap(TILE_CLAIM));
    EXPECT_NE(game().TextOf("NextBonusText").find(":"), std::string::npos);
    EXPECT_EQ(DailyGiftClaims(), 0);
}

TEST_F(DailyBonusHome, TheTileComesInTheRunThatTheBonusUnlocksAndGoesWhenItIsSwitchedOff)
{
    Launch(5, Json::Object({{"dailyBonus.enabled", true}}));
    game().Home();
    game().Tap("NavBar/ShopButton");
    game().Wait(1.5);
    EXPECT_FALSE(game().IsVisible("DailyBonusBundle")) << "a level before the bonus";
    game().Tap("NavBar/HomeButton");

    // The fifth level won, the sixth is next: the bonus is on, and its popup opens by itself.
    WinALevel();
    game().Home([&] { return game().top() == "dailyBonus"; });
    ASSERT_EQ(game().top(), "dailyBonus");
    TapWhenThere("CloseButton");
    game().Home();
    OpenTheShop();
    EXPECT_TRUE(game().CanTap(TILE_CLAIM));

    Config::instance().SetValue("dailyBonus.enabled", false);
    game().Step();
    EXPECT_FALSE(game().IsVisible("DailyBonusBundle")) << "off while in view";
    Config::instance().SetValue("dailyBonus.enabled", true);
    game().Wait(2);
    EXPECT_TRUE(game().IsVisible("DailyBonusBundle")) << "on again while in view";
}

TEST_F(DailyBonusHome, TheBackKeyClosesThePopupOnceTheDayIsTakenWhereverItWasTaken)
{
    LaunchAndCloseThePopup();
    OpenThePopupAt("Day1");
    game().Back();
    game().Wait(1);
    EXPECT_EQ(game().top(), "dailyBonus") << "back takes no leave while the day waits";
    TapWhenThere("CloseButton");
    game().Home();

    OpenTheShop();
    ASSERT_EQ(ClaimFromTheTile("RewardOverlayDailyBonusGift"), 50);
    game().Home();
    game().Tap("DailyBonusButton");
    game().Until("dailyBonus");
    game().Wait(1.5);
    game().Back();
    game().Wait(1);
    EXPECT_NE(game().top(), "dailyBonus") << "taken from the tile";

    // The next day, taken in the popup itself.
    game().Skip(bonus().timeToNextClaim().totalSeconds() + HOUR);
    game().Home();
    OpenThePopupAt("Day2");
    game().Wait(1.5);
    game().Tap("Day2");
    game().Wait(1);
    ASSERT_EQ(saved().daysCollected(), 2);
    game().Back();
    game().Wait(1);
    EXPECT_NE(game().top(), "dailyBonus") << "taken in the popup";
}

/// Day 3, which pays several rewards, tapped just before midnight and taken just after it.
enum class Way { HOME_BUTTON, WEEKDAY_POPUP, SHOP_TILE };

std::string_view NameOf(Way way)
{
    static constexpr std::string_view NAMES[] = {"HomeButton", "WeekdayPopup", "ShopTile"};
    return NAMES[static_cast<int>(way)];
}

class DailyBonusAcrossMidnight : public DailyBonusScenario, public testing::WithParamInterface<Way> { };

TEST_P(DailyBonusAcrossMidnight, TheClaimIsOfTheDayTappedAndTheNewDayWaits)
{
    // 16 December 2026 is a Wednesday, the third weekday.
    const DateTime tapped(2026, 12, 16);
    LaunchAndCloseThePopup(GetParam() == Way::WEEKDAY_POPUP, tapped.AddSeconds(24 * HOUR - 40));
    saved().setDaysCollected(2);
    saved().lastCollected = Clock::now().AddDays(-1);
    saved().firstTimePopupSeen = Clock::now().AddDays(-30);
    Profile::Save();
    std::string_view overlay = "RewardOverlayDailyBonusChest";
    if (GetParam() == Way::SHOP_TILE) {
        OpenTheShop();
        game().Tap(TILE_CLAIM);
        overlay = "RewardOverlayDailyBonusGift";
    } else {
        OpenThePopupAt("Day3");
        game().Wait(1.5);
        game().Tap("Day3");
    }
    ASSERT_EQ(Clock::now().date(), tapped) << "tapped before midnight";
    game().WaitFor("the gift", [&] { return game().IsVisible(overlay); });
    game().Skip(60);
    const int magnets = static_cast<int>(player().magnets);
    TakeTheOverlay(overlay);
    EXPECT_EQ(static_cast<int>(player().magnets), magnets + 1);
    EXPECT_EQ(saved().daysCollected(), 3);
    EXPECT_EQ(saved().lastCollected.date(), tapped);
    if (GetParam() == Way::WEEKDAY_POPUP) {
        EXPECT_EQ(saved().weekdaysCollected, 1 << 2) << "Wednesday's cell, not Thursday's";
    }
    EXPECT_TRUE(bonus().hasRewardsPending()) << "the new day is still to claim";
}

INSTANTIATE_TEST_SUITE_P(, DailyBonusAcrossMidnight,
    testing::Values(Way::HOME_BUTTON, Way::WEEKDAY_POPUP, Way::SHOP_TILE),
    [](const testing::TestParamInfo<Way>& info) { return std::string(NameOf(info.param)); });

TEST_F(DailyBonusHome, TheGrandDayNoLongerAsksForAClaimOnceItIsTaken)
{
    // Sunday 20 December 2026, the week's last cell, in weekday mode.
    LaunchAndCloseThePopup(true, DateTime(2026, 12, 20, 12));
    saved().firstTimePopupSeen = Clock::now().AddDays(-30);
    Profile::Save();
    const std::string invitation = StringManager::GetString("dailyBonusPopupTextNoReset");
    OpenThePopupAt("Day7");
    ASSERT_EQ(game().TextOf("Day7/ActiveBackground/ObjectiveText"), invitation);
    game().Wait(1.5);
    game().Tap("Day7");
    TakeTheOverlay("RewardOverlayDailyBonusChest");
    game().Wait(2);
    ASSERT_FALSE(bonus().hasRewardsPending());
    const std::string taken = game().TextOf("Day7/ObjectiveText");
    EXPECT_NE(taken, invitation);
    TapWhenThere("CloseButton");
    game().Home();
    game().Tap("DailyBonusButton");
    game().Until("dailyBonus");
    EXPECT_EQ(game().TextOf("Day7/ObjectiveText"), taken) << "as the popup shows it when opened again";
}

TEST_F(DailyBonusHome, TheTileFollowsTheWeekToItsChest)
{
    LaunchAndCloseThePopup();
    OpenTheShop();
    const DateTime yesterday = Clock::now().AddDays(-1);

    // Three days collected and none due: the bar on the third day, the days after it still to come.
    saved().setDaysCollected(3);
    saved().lastCollected = Clock::now();
    game().Step();
    EXPECT_FLOAT_EQ(fill(), 0.339f);
    for (int day = 1; day <= 7; ++day) {
        const std::string cell = "DailyBonusBundle/Day" + std::to_string(day);
        EXPECT_EQ(game().IsVisible(cell + "/OnIcon"), day <= 3) << day;
        EXPECT_EQ(game().IsVisible(cell + "/OffIcon"), day > 3) << day;
    }
    EXPECT_TRUE(game().IsVisible("NextBonusBg"));
    EXPECT_FALSE(game().IsVisible(TILE_CLAIM));

    // Thirteen and one due: the last day of the second week, whose chest rocks and is claimed as a chest.
    saved().setDaysCollected(13);
    saved().lastCollected = yesterday;
    game().Step();
    EXPECT_FLOAT_EQ(fill(), 1);
    EXPECT_FALSE(game().IsVisible("DailyBonusBundle/Day7/OffIcon")) << "today's cell";
    EXPECT_FALSE(game().IsVisible("DailyBonusBundle/GiftIcon"));
    EXPECT_EQ(Visible("ChestClose").Get<Animator>()->speed(), 1);
    EXPECT_FALSE(game().IsVisible("NextBonusBg"));

    EXPECT_EQ(ClaimFromTheTile("RewardOverlayDailyBonusChest"), 300) << "the seventh day's chest, whatever the weekday";
    game().Home();
    OpenTheShop();
    EXPECT_EQ(saved().daysCollected(), 14);
    EXPECT_FLOAT_EQ(fill(), 0);
    EXPECT_TRUE(game().IsVisible("ChestOpen"));
    EXPECT_FALSE(game().IsVisible("ChestClose"));
    EXPECT_TRUE(game().IsVisible("DailyBonusBundle/Day1/OffIcon"));
}

TEST_F(DailyBonusHome, InWeekdayModeTheTilePaysTodaysWeekdayNotTheStreaksDay)
{
    // A Tuesday in the week the popup first showed: the popup's Tuesday holds the one-time gift of 250 coins and an
    // hour of lives, where the streak's fourth day would be 125 coins.
    LaunchAndCloseThePopup(true);
    saved().setDaysCollected(3);
    saved().lastCollected = Clock::now().AddDays(-1);
    OpenTheShop();
    ASSERT_TRUE(bonus().hasRewardsPending());
    EXPECT_EQ(ClaimFromTheTile("RewardOverlayDailyBonusGift"), 250);
    EXPECT_EQ(saved().weekdaysCollected, 1 << 1);
    EXPECT_EQ(saved().daysCollected(), 4);
}

} // namespace
} // namespace rummage
