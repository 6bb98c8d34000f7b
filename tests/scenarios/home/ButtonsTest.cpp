#include "backend/OnlineTimeManager.h"
#include "tests/scenarios/home/HomeTest.h"
#include "tests/support/ExpectedErrors.h"

namespace rummage {
namespace {

using HomeButtons = HomeTest;

TEST_F(HomeButtons, ASideShowsItsFirstFiveByPriorityWithLockedOnesLast)
{
    Launch();
    AddButton("holidayChallenge", "JUICE_BAR");
    AddButton("webShop", "PEARL_CHALLENGE");
    AddButton("communityCollection", "NO_LOSS_RACE");
    AddButton("inviteFriends", "PINATA_PARTY");
    AddButton("decorationEvent", "DECORATION_EVENT");
    AddButton("dailyBonus", "COLORING_PAGE_EVENT");
    game().Home();
    EXPECT_FALSE(game().IsVisible("holidayChallenge"));
    EXPECT_EQ(game().TextOf("dailyBonus/Tag"), "1d 4h");
    const auto stats = TakeEvents("mainScreenStats");
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0]["totalScreenIconsNum"].asInt(), stats[0]["screenIconsNum"].asInt() + 1);

    button("dailyBonus").unlocksAt = 5;
    button("dailyBonus").RaiseOnChanged();
    game().Step();
    EXPECT_FALSE(game().IsVisible("dailyBonus"));
    float above = INFINITY;
    for (const char* slot :
        {"decorationEvent", "inviteFriends", "communityCollection", "webShop", "holidayChallenge"}) {
        EXPECT_TRUE(game().CanTap(slot)) << slot;
        EXPECT_LT(button(slot).object().position().y, std::exchange(above, button(slot).object().position().y)) << slot;
    }
}

TEST_F(HomeButtons, EveryNameOfTheirOrdersAndRecordsIsKnown)
{
    Launch();
    AddButton("holidayChallenge", "JUICE_BARS");
    ExpectedErrors errors;
    game().Home();
    EXPECT_TRUE(SlotNames::CheckAll()) << "the orders of every host";
    EXPECT_THAT(
        errors.all(), testing::ElementsAre(testing::HasSubstr("\"holidayChallenge\" has no priority \"JUICE_BARS\"")));
    EXPECT_EQ(button("holidayChallenge").priority(), NO_BUTTON_PRIORITY);
}

TEST_F(HomeButtons, ALockedOrOfflineButtonExplainsItselfAndKeepsItsDot)
{
    Launch();
    AddButton("holidayChallenge", "JUICE_BAR");
    game().Home();
    FakeButton& juiceBar = button("holidayChallenge");

    juiceBar.unlocksAt = 7;
    panel().Refresh();
    EXPECT_FALSE(game().IsVisible("holidayChallenge"));
    juiceBar.unlocksAt = 6;
    panel().Refresh();
    EXPECT_EQ(game().TextOf("holidayChallenge/UnlockText"), "Level 6");
    game().Tap("holidayChallenge");
    game().Wait(0.5f);
    EXPECT_EQ(game().TextOf("OfflineText"), "Unlocks at level 6");

    juiceBar.unlocksAt = 1;
    panel().Refresh();
    OnlineTimeManager::instance().cheatForceOffline = true;
    game().Tap("holidayChallenge");
    EXPECT_TRUE(game().IsVisible("holidayChallenge/OfflineConatiner"));
    EXPECT_THAT(game().TextOf("OfflineText"), testing::StartsWith("No connection"));
    EXPECT_EQ(juiceBar.clicks, 0);

    OnlineTimeManager::instance().cheatForceOffline = false;
    game().Wait(3);
    EXPECT_FALSE(game().IsVisible("OfflineText"));
    EXPECT_TRUE(game().IsVisible("holidayChallenge/NotificationIcon"));
}

TEST_F(HomeButtons, AClickHidesTheDotUntilTheNextDay)
{
    Launch();
    AddButton("holidayChallenge", "JUICE_BAR");
    game().Home();
    game().Tap("holidayChallenge");
    EXPECT_EQ(button("holidayChallenge").clicks, 1);
    Revisit();
    game().Home();
    EXPECT_FALSE(game().IsVisible("holidayChallenge/NotificationIcon"));

    game().Skip(24 * 3600);
    game().Home();
    EXPECT_TRUE(game().IsVisible("holidayChallenge/NotificationIcon"));
}

TEST_F(HomeButtons, NoAdsBuysItsProductThanksThePlayerAndGoes)
{
    Launch(Json::Object({{"removeAdsSale.enabled", false}}), 26);
    game().Home();
    game().Tap("NoAdsButton");
    game().Wait(1);
    game().Tap("TestStoreSheet/BuyButton");
    game().Until("purchaseFeedback");
    game().Home();
    EXPECT_FALSE(game().IsVisible("NoAdsButton"));
}

TEST_F(HomeButtons, WhileTheyCountUpOnlyPlayAnswersAndOnlyIfNothingIsDue)
{
    Launch(Json::Object({{"game.preGamePopup.minimumLevel", 10}}));
    AddButton("holidayChallenge", "PEARL_CHALLENGE");
    bool isDue = true;
    HomeHooks::pendingPopups.Fill("weeklyChallengeRequest", [&](HomePanel&) { return isDue; });
    game().Home();

    Revisit({{"pearls", 7}});
    game().Wait(0.3f);
    EXPECT_EQ(game().TextOf("holidayChallenge/CounterText"), "+7");
    game().Tap("holidayChallenge");
    game().Tap("ButtonPlay");
    EXPECT_EQ(panel().state(), HomePanel::State::INTRO_ANIMATION);
    WaitForState(HomePanel::State::IDLE);
    EXPECT_EQ(button("holidayChallenge").clicks, 0);
    EXPECT_EQ(panel().collected("pearls"), 0);
    EXPECT_EQ(panel().requests().Get<int>("pearls"), 7);

    isDue = false;
    Revisit({{"pearls", 7}});
    game().Wait(0.3f);
    game().Tap("ButtonPlay");
    game().Until("game");
}

} // namespace
} // namespace rummage
