/*
 * Checks how the home screen picks, places and runs its buttons: which ones win a place on a side,
 * what a tap does when a button is locked, offline or already used, and where the real shop,
 * invitation and no-ads buttons lead. Tests with fake buttons launch the game, add the fakes under
 * a slot with the name of a priority, and only then go home, where the panel lays them out. After
 * a fake's state is changed the panel is told, by RaiseOnChanged and a step or by Refresh, and the
 * result is read after that. The real buttons are fetched from the panel again after each launch.
 */
#include "ads/AdvertisingManager.h"
#include "app/windows/PopupManager.h"
#include "backend/OnlineTimeManager.h"
#include "engine/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "game/EveryFeature.h"
#include "profile/Profile.h"
#include "profile/purchases/ProfileWebShop.h"
#include "store/webshop/WebShopManager.h"
#include "tests/scenarios/home/HomeTest.h"
#include "tests/support/ExpectedErrors.h"

namespace rummage {
namespace {

using HomeButtons = HomeTest;

TEST_F(HomeButtons, ASideShowsItsFirstFiveVisibleByPriorityFourOverTheBannerAndLockedOnesLast)
{
    // A 16:9 screen, where five buttons a side stand at full size above the row of the play button.
    DriverOptions options;
    options.profile = PlayerAtLevel(3);
    options.size = {540, 960};
    // The banner is allowed from level 1, so the level 3 player gets it, and it takes height from
    // the sides.
    options.config = Json::Object({{"chests.starChestEnabled", false}, {"chests.levelChestEnabled", false},
        {"ads.banners.minimumLevel", 1}, {"ads.banners.showOnMainScreen", true}});
    LaunchWith(options);
    // The last has a priority with no place in the order.
    const std::vector<const char*> left{"decorationEvent", "dailyBonus", "inviteFriends", "communityCollection",
        "webShop", "holidayChallenge", "pinataParty", "noLossRace"};
    // The fakes are added in another order than that of `left`, so a side that simply kept the
    // order of adding would fail.
    AddButton("holidayChallenge", "JUICE_BAR");
    AddButton("webShop", "PEARL_CHALLENGE");
    AddButton("communityCollection", "NO_LOSS_RACE");
    AddButton("inviteFriends", "PINATA_PARTY");
    AddButton("decorationEvent", "DECORATION_EVENT");
    AddButton("dailyBonus", "COLORING_PAGE_EVENT");
    AddButton("pinataParty", "SEASON_PASS");
    AddButton("noLossRace", "SALE");
    // The row of the play button and the other side, ahead of them all by priority: they take none of the left's
    // places, and the row has no limit.
    const std::vector<const char*> others{
        "juiceBar", "coloringPageEvent", "cardsShuffle", "flashSale", "segmentedSale", "starRise", "teamChest"};
    AddButton("juiceBar", "LEVEL_CHEST", PLACEMENT::BOTTOM);
    AddButton("coloringPageEvent", "LEVEL_PASS", PLACEMENT::BOTTOM);
    AddButton("cardsShuffle", "TEAM_CHEST", PLACEMENT::BOTTOM);
    AddButton("flashSale", "HOLIDAY_CHALLENGE", PLACEMENT::BOTTOM);
    AddButton("segmentedSale", "HOLIDAY_WARM_UP", PLACEMENT::BOTTOM);
    AddButton("starRise", "CARDS_SHUFFLE", PLACEMENT::RIGHT);
    AddButton("teamChest", "COMMUNITY_COLLECTION", PLACEMENT::RIGHT);
    game().Home();
    // Without the banner the first check would run with the wrong limit, so the test stops here if
    // it is missing.
    ASSERT_TRUE(AdvertisingManager::instance().bannerShowing());

    // Reads the rectangle at each call, so the same helper works after every new layout.
    const auto rectOf = [&](const char* slot) { return button(slot).object().Get<RectTransform>()->worldRect(); };
    // Where the middle of the screen stands, whether or not anything shows there now.
    const auto rectOfPlace = [&](const char* name) {
        const Object* place = panel().object().Find(name);
        // A missing place is reported and answered with a default rectangle, so the remaining
        // checks still run.
        if (!place) {
            ADD_FAILURE() << name << " is not there";
            return Rect();
        }
        return place->Get<RectTransform>()->worldRect();
    };
    // `shown` must list the buttons from top to bottom. `hidden` is for buttons that are present
    // but found no place. A button that is away because of its own level belongs in neither list,
    // since it is not expected to be force hidden.
    const auto expectShown = [&](const std::vector<const char*>& shown, const std::vector<const char*>& hidden) {
        float above = INFINITY;
        for (const char* slot : shown) {
            SCOPED_TRACE(slot);
            EXPECT_TRUE(game().CanTap(slot));
            EXPECT_FALSE(button(slot).GetIsForceHide());
            // `above` holds the top edge of the previous button, and std::exchange returns it
            // while storing the current one. Tops of 700 and then 600 pass as 700 < infinity and
            // 600 < 700; two equal tops fail.
            EXPECT_LT(rectOf(slot).max.y, std::exchange(above, rectOf(slot).max.y)) << "below one of lower priority";
            // With both opposite corners on the canvas, the whole rectangle is on it.
            EXPECT_TRUE(Display::canvas().Contains(rectOf(slot).min) && Display::canvas().Contains(rectOf(slot).max));
            for (const char* middle : {"ButtonPlay", "LevelPanel", "WidgetPlace", "ButtonsStackBottom"})
                EXPECT_FALSE(rectOf(slot).Overlaps(rectOfPlace(middle))) << "over " << middle;
        }
        for (const char* slot : hidden) {
            EXPECT_FALSE(game().IsVisible(slot)) << slot;
            // Being invisible is not enough: the flag shows that the limit of the side hid the
            // button, and not its level.
            EXPECT_TRUE(button(slot).GetIsForceHide()) << slot;
        }
        // These are checked on every call, because no change on the left may cost the other
        // placements a button.
        for (const char* slot : others) {
            EXPECT_TRUE(game().IsVisible(slot)) << slot;
            EXPECT_FALSE(button(slot).GetIsForceHide()) << slot;
        }
    };
    // Eight buttons compete for the left side: with the banner the first four are shown and the
    // other four are hidden.
    expectShown({left.begin(), left.begin() + 4}, {left.begin() + 4, left.end()});
    // The two counts differ by the buttons that were left out: 8 on the left less 4 places gives
    // 4.
    const auto stats = TakeEvents("mainScreenStats");
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0]["totalScreenIconsNum"].asInt() - stats[0]["screenIconsNum"].asInt(), 4);

    // The sides are laid again as the banner goes.
    AdvertisingManager::instance().HideBanner();
    game().Step();
    expectShown({left.begin(), left.begin() + 5}, {left.begin() + 5, left.end()});
    for (size_t i = 0; i < 5; ++i) {
        // The row of the play button serves as the measure of full size, so a side that squeezed
        // in its fifth button by shrinking would fail.
        EXPECT_EQ(rectOf(left[i]).size(), rectOf(others[0]).size()) << left[i] << " stands at full size";
        EXPECT_EQ(rectOf(left[i]).min.x, rectOf(left[0]).min.x) << left[i] << " stands in the one column";
    }

    // A locked button that shows ahead of its level waits behind every unlocked one of a ranked priority.
    button("dailyBonus").unlocksAt = 5;
    // Level 5 is above the player's 3, yet near enough for the button to show as locked. Setting
    // the field alone tells the panel nothing; the event and a step lead to the new layout.
    button("dailyBonus").RaiseOnChanged();
    game().Step();
    ASSERT_TRUE(button("dailyBonus").isLocked());
    ASSERT_TRUE(button("dailyBonus").isVisible());
    // Six unlocked buttons have a ranked priority, so they fill all five places and pinataParty is
    // left over. dailyBonus, second by priority, now waits behind it.
    expectShown({"decorationEvent", "inviteFriends", "communityCollection", "webShop", "holidayChallenge"},
        {"pinataParty", "dailyBonus", "noLossRace"});

    // A button that is not there takes no place.
    button("inviteFriends").unlocksAt = 99;
    button("webShop").unlocksAt = 99;
    // One notification serves both changed buttons, since the whole side is laid out again.
    button("webShop").RaiseOnChanged();
    game().Step();
    // Two buttons are gone, which leaves four unlocked ones with a rank. The fifth place goes to
    // the locked dailyBonus and not to the unlocked noLossRace: having a rank counts for more than
    // being unlocked.
    expectShown(
        {"decorationEvent", "communityCollection", "holidayChallenge", "pinataParty", "dailyBonus"}, {"noLossRace"});

    // One whose priority has no place in the order comes after all that have one, locked or not.
    button("holidayChallenge").unlocksAt = 99;
    button("noLossRace").unlocksAt = 5;
    button("noLossRace").RaiseOnChanged();
    game().Step();
    ASSERT_TRUE(button("noLossRace").isLocked());
    // Three unlocked, one locked with a rank and one locked without make exactly five, so nothing
    // is hidden.
    expectShown({"decorationEvent", "communityCollection", "pinataParty", "dailyBonus", "noLossRace"}, {});
}

// Each button wobbles by the states of its own clips, which its template hands to the icon's animator.
TEST(EveryHomeButton, HasTheStatesOfItsIdleWobble)
{
    Driver game({.profile = PlayerAtLevel(110), .config = EveryFeatureOn()});
    game.Home();
    const auto buttons = Scene::instance().root().GetAllInChildren<HomePanelButtonBase>();
    // Guards against an empty pass: with few buttons made, the loop below would have next to
    // nothing to start.
    ASSERT_GT(buttons.size(), 30u);
    for (HomePanelButtonBase* button : buttons)
        button->StartIdleAnimation();
    game.Wait(1);
}

TEST_F(HomeButtons, EveryNameOfTheirOrdersAndRecordsIsKnown)
{
    Launch();
    // The name is deliberately one that the order does not hold.
    AddButton("holidayChallenge", "JUICE_BARS");
    // Has to exist before the home screen is opened, so that the error about the name is collected
    // here.
    ExpectedErrors errors;
    game().Home();
    EXPECT_TRUE(SlotNames::CheckAll()) << "the orders of every host";
    // ElementsAre with one matcher demands exactly one error: the bad name is reported once, and
    // the check of the orders adds none.
    EXPECT_THAT(
        errors.all(), testing::ElementsAre(testing::HasSubstr("\"holidayChallenge\" has no priority \"JUICE_BARS\"")));
    // An unknown name does not take the button away; it ranks like one that has no place in the
    // order.
    EXPECT_EQ(button("holidayChallenge").priority(), NO_BUTTON_PRIORITY);
}

TEST_F(HomeButtons, ALockedOrOfflineButtonExplainsItselfAndKeepsItsDot)
{
    Launch();
    AddButton("holidayChallenge", "JUICE_BAR");
    game().Home();
    FakeButton& juiceBar = button("holidayChallenge");

    // The two levels stand on either side of a limit: a button that unlocks at 7 is too far ahead
    // to be shown, while one that unlocks at 6 appears with its level written on it.
    juiceBar.unlocksAt = 7;
    panel().Refresh();
    EXPECT_FALSE(game().IsVisible("holidayChallenge"));
    juiceBar.unlocksAt = 6;
    panel().Refresh();
    EXPECT_EQ(game().TextOf("holidayChallenge/UnlockText"), "Level 6");
    game().Tap("holidayChallenge");
    game().Wait(0.5f);
    EXPECT_EQ(game().TextOf("OfflineText"), "Unlocks at level 6");

    // Unlocks the button, so that being offline is the only thing left to stop the tap.
    juiceBar.unlocksAt = 1;
    panel().Refresh();
    OnlineTimeManager::instance().cheatForceOffline = true;
    game().Tap("holidayChallenge");
    EXPECT_TRUE(game().IsVisible("holidayChallenge/OfflineConatiner"));
    EXPECT_THAT(game().TextOf("OfflineText"), testing::StartsWith("No connection"));
    // Covers both taps, the locked one and the offline one: each explained itself and neither
    // reached the button's own action.
    EXPECT_EQ(juiceBar.clicks, 0);

    OnlineTimeManager::instance().cheatForceOffline = false;
    // Long enough for the explanation to go away by itself. The dot is still there because neither
    // tap counted as a click.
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
    // The dot has to stay away on a new visit too, not just until the panel is next shown.
    Revisit();
    game().Home();
    EXPECT_FALSE(game().IsVisible("holidayChallenge/NotificationIcon"));

    // A full day passes midnight whatever the hour at which the test began.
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
    // The thanks come after the store has answered, so waiting for them ensures that the purchase
    // is through before the button is looked for.
    game().Until("purchaseFeedback");
    game().Home();
    EXPECT_FALSE(game().IsVisible("NoAdsButton"));
}

// No feature calls for these two yet: they are made and wired, and stay away whatever their features say.
TEST_F(HomeButtons, TheInvitationsAndWebShopButtonsStayAwayWhateverTheirFeaturesSay)
{
    // Each button is tried with an empty config and with one that speaks for showing it, and the
    // expectations are the same for both.
    const struct {
        std::string_view slot, name;
        Json config;
        int priority;
    } cases[]{
        {"webShop", "WebShopButton", Json::Object(), GetButtonPriority("WEB_SHOP")},
        {"webShop", "WebShopButton", Json::Object({{"webShop.enabled", true}, {"webShop.shouldShowHomeButton", true}}),
            GetButtonPriority("WEB_SHOP")},
        {"inviteFriends", "InviteFriendsButton", Json::Object(), NO_BUTTON_PRIORITY},
        {"inviteFriends", "InviteFriendsButton",
            Json::Object({{"inviteFriends.doubleRewardsEndTime", "20261216000000"}}), NO_BUTTON_PRIORITY},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.config.Dump());
        // Every case gets its own launch, so no setting carries over, and the button is looked up
        // in the new panel.
        Launch(test.config, 30);
        game().Home();
        const HomePanelButtonBase* button = panel().GetButton<HomePanelButtonBase>(test.slot);
        ASSERT_NE(button, nullptr) << test.slot;
        EXPECT_EQ(button->name(), test.name);
        EXPECT_FALSE(button->isLocked());
        EXPECT_FALSE(button->isVisible());
        EXPECT_FALSE(button->object().isActive());
        EXPECT_EQ(button->placement(), PLACEMENT::RIGHT);
        EXPECT_EQ(button->priority(), test.priority);
        if (test.slot == "webShop") {
            // Shows that the second case is a real one: the manager answers yes there, and the
            // button stays away all the same.
            EXPECT_EQ(WebShopManager::ShouldShowMapButton(), test.config.Has("webShop.shouldShowHomeButton"));
        }
    }
    // The table takes its expected value from the same function that it tests, so the number
    // itself is pinned here.
    EXPECT_EQ(GetButtonPriority("WEB_SHOP"), 25);
}

/// Shows a button that would otherwise stay away, where a finger can reach it.
void ForceShow(HomePanelButtonBase& button)
{
    button.setActive(true);
    button.object().Get<RectTransform>()->setAnchoredPosition({0, 0});
}

TEST_F(HomeButtons, TheWebShopButtonIntroducesTheShopOnceAndThenGoesThere)
{
    Launch(Json::Object({{"webShop.enabled", true}}));
    game().Home();
    Tracked owner;
    std::string opened;
    // The address is caught in a string, which stays empty as long as nothing has been opened.
    Application::OnOpenUrl.Subscribe(owner, [&](const std::string& url) { opened = url; });
    HomePanelButtonBase& webShop = *panel().GetButton<HomePanelButtonBase>("webShop");
    const ProfileWebShop& saved = Profile::instance().webShop();
    // A trigger from the main screen has given the popup its own words.
    PopupManager::instance().Show("webShopIntroPopup", {}, {{"isTriggeredFromMainScreen", true}});
    game().Until("webShopIntroPopup");
    EXPECT_EQ(game().TextOf("webShopIntroPopup/Title"), "Get more!");
    game().Tap("CloseButton");
    game().Home();
    // Discards the reports made so far, so that the first one read below belongs to the tap.
    TakeEvents("uiInteraction");

    ForceShow(webShop);
    game().Tap("WebShopButton");
    game().Until("webShopIntroPopup");
    EXPECT_TRUE(saved.homeButtonClicked);
    // The flag is looked for in the saved profile as well as in memory: if it were not written,
    // the introduction would come again after a restart.
    EXPECT_TRUE(game().SavedProfile().Dump().find("\"homeButtonClicked\":true") != std::string::npos);
    EXPECT_EQ(saved.triggeredFromMainScreenAmount, 1);
    EXPECT_EQ(saved.triggeredFromGameScreenAmount, 0);
    // The popup has been shown before with another title, so this also proves that the words of
    // the trigger do not linger.
    EXPECT_EQ(game().TextOf("webShopIntroPopup/Title"), "Web shop");
    EXPECT_EQ(game().TextOf("webShopIntroPopup/ObjectiveText01"), "More coins in every pack");
    EXPECT_EQ(game().TextOf("webShopIntroPopup/ObjectiveText02"), "A free gift every day");
    const auto reports = TakeEvents("uiInteraction");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0]["uiType"], Json("button"));
    EXPECT_EQ(reports[0]["uiName"], Json("WebShopButton"));
    EXPECT_EQ(opened, "");
    game().Tap("CloseButton");
    game().Home();

    // The click is on record now, so the same tap skips the introduction and opens the shop's
    // address.
    ForceShow(webShop);
    game().Tap("WebShopButton");
    game().Wait(6);
    EXPECT_NE(opened.find("/en/shop?user_id="), std::string::npos) << opened;
    EXPECT_NE(game().top(), "webShopIntroPopup");
}

TEST_F(HomeButtons, TheInvitationsButtonWearsTheDoubleLookInItsPeriodAndLeadsToItsScreen)
{
    // The two launches differ only in the minimum level: the player is still locked at 4 and
    // unlocked at 3.
    Launch(Json::Object({{"inviteFriends.doubleRewardsEndTime", "20261216000000"}, {"inviteFriends.minimumLevel", 4}}));
    game().Home();
    HomePanelButtonBase& invite = *panel().GetButton<HomePanelButtonBase>("inviteFriends");
    invite.Refresh();
    EXPECT_FALSE(invite.Bind("Text")->isActive()) << "locked";

    Launch(Json::Object({{"inviteFriends.doubleRewardsEndTime", "20261216000000"}, {"inviteFriends.minimumLevel", 3}}));
    game().Home();
    HomePanelButtonBase& doubled = *panel().GetButton<HomePanelButtonBase>("inviteFriends");
    // The button stays away by itself, so the test refreshes it directly before forcing it into
    // view.
    doubled.Refresh();
    ForceShow(doubled);
    game().Step();
    EXPECT_TRUE(doubled.Bind("Text")->isActive()) << "unlocked, with the clock ready";
    EXPECT_TRUE(game().IsVisible("InviteFriendsDoubleContainer"));
    EXPECT_FALSE(game().IsVisible("InviteFriendsContainer"));
    EXPECT_EQ(doubled.priority(), NO_BUTTON_PRIORITY);

    // Carries the clock beyond the end time given in the config.
    game().Skip(13 * 3600);
    game().Home();
    // The look depends on the server's time, so it is judged only once that clock is ready again
    // after the skip.
    game().WaitFor("the server's clock", [] { return OnlineTimeManager::instance().ready(); });
    ForceShow(doubled);
    game().Step();
    EXPECT_TRUE(game().IsVisible("InviteFriendsContainer")) << "the period is over";
    EXPECT_FALSE(game().IsVisible("InviteFriendsDoubleContainer"));
    game().Tap("InviteFriendsButton");
    game().Until("inviteFriendsScreen");
}

TEST_F(HomeButtons, WhileTheyCountUpOnlyPlayAnswersAndOnlyIfNothingIsDue)
{
    // A minimum above the player's level keeps the popup before a level out of the way, so the
    // play button can lead straight to the game.
    Launch(Json::Object({{"game.preGamePopup.minimumLevel", 10}}));
    AddButton("holidayChallenge", "PEARL_CHALLENGE");
    bool isDue = true;
    // The step reads `isDue` through a reference each time it is asked, so changing the variable
    // later is enough and the slot need not be filled again.
    FillOnceInstalled([&isDue] {
        HomeHooks::pendingPopups.Clear("weeklyChallengeRequest");
        HomeHooks::pendingPopups.Fill("weeklyChallengeRequest", [&isDue](HomePanel&) { return isDue; });
    });
    game().Home();

    Revisit({{"pearls", 7}});
    game().Wait(0.3f);
    EXPECT_EQ(game().TextOf("holidayChallenge/CounterText"), "+7");
    // Both taps fall into the count of the 7 pearls. The fake must not react, and the play button
    // must not cut the animation short while a popup is due.
    game().Tap("holidayChallenge");
    game().Tap("ButtonPlay");
    EXPECT_EQ(panel().state(), HomePanel::State::INTRO_ANIMATION);
    WaitForState(HomePanel::State::IDLE);
    EXPECT_EQ(button("holidayChallenge").clicks, 0);
    // The collected amount is used up by the count, while the request that brought the 7 is still
    // there to be read.
    EXPECT_EQ(panel().collected("pearls"), 0);
    EXPECT_EQ(panel().requests().Get<int>("pearls"), 7);

    // Same visit, same moment, but with nothing due: now the play button works during the count.
    isDue = false;
    Revisit({{"pearls", 7}});
    game().Wait(0.3f);
    game().Tap("ButtonPlay");
    game().Until("game");
}

} // namespace
} // namespace rummage
