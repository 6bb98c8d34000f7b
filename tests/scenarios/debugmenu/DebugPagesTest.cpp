/*
 * Edits values on single debug pages and checks that the change lands in the live profile, the
 * config or a manager, and in many places in the saved profile too. A test starts at home, lets
 * OpenPage search the root for the page, then taps rows or types over their fields. Going back
 * leads to the root, from which the next page is opened, so one test can visit several. Records
 * that a page is to list, such as purchases, go into the profile before it is opened.
 */
#include "ads/AdvertisingManager.h"
#include "app/audio/HapticsManager.h"
#include "app/widgets/ToggleSwitch.h"
#include "config/Config.h"
#include "engine/Application.h"
#include "engine/graphics/Text.h"
#include "features/passes/level/LevelPassManager.h"
#include "features/services/notifications/LocalNotificationsManager.h"
#include "features/services/push/EnginePushNotifications.h"
#include "level/tutorials/TutorialManager.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/core/ProfileTutorials.h"
#include "profile/economy/ProfileChests.h"
#include "profile/economy/ProfileLives.h"
#include "profile/economy/ProfilePacks.h"
#include "profile/passes/ProfilePasses.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/social/ProfileAchievements.h"
#include "tests/scenarios/debugmenu/DebugMenuTest.h"
#include "tools/debugmenu/DebugPopupContainer.h"
#include "tools/debugmenu/pages/DebugNotificationsPopup.h"

namespace rummage {
namespace {

class DebugPagesTest : public DebugMenuTest {
protected:
    // The profile in memory, in spite of the name; what has been written out is read through
    // game().SavedProfile().
    static Profile& saved() { return Profile::instance(); }
    std::string Toast()
    {
        // Gives a toast raised by the last tap the time to show, so calling this also moves the
        // game on.
        game().Step(2);
        return game().TextOf("ToastText");
    }
};

TEST_F(DebugPagesTest, TheProfilePageMovesTheLevelAndCopiesTheProfileWithoutItsToken)
{
    StartHome(51);
    saved().chests().levelsLeftToWin = 4;
    saved().server().token = "secret-token";
    OpenPage("Profile");

    Enter("Current Level/InputField", "41");
    // The field counts from one and the profile from zero: 41 typed is 40 stored, and 250 further
    // down is 249.
    EXPECT_EQ(saved().progress().savedLevel, 40);
    EXPECT_EQ(saved().chests().levelsLeftToWin, 14) << "ten levels back push the chest ten further away";
    EXPECT_EQ(saved().packs().level, ProfilePacks::ITEM_PACKS_START_LEVEL - 1);
    EXPECT_EQ(game().TextOf("Current Item Packs Level/InputField/Text"), "200");
    Enter("Current Item Packs Level/InputField", "250");
    EXPECT_EQ(saved().progress().savedLevel, 249) << "the level follows the item packs up";

    game().Tap("Copy Profile to Clipboard");
    const Json copied = Json::Parse(Application::clipboard());
    EXPECT_EQ(copied["server"]["token"].asString(), "");
    EXPECT_EQ(copied["progress"]["level"].asInt(), 249);
    EXPECT_EQ(saved().server().token, "secret-token") << "the copy leaves the profile as it is";
    EXPECT_EQ(Toast(), "Profile copied to clipboard");

    ScrollTo("Add Life Voucher (2 Lives)");
    // Emptied so that the one voucher found next is the one that this tap adds.
    saved().lives().vouchers.clear();
    game().Tap("Add Life Voucher (2 Lives)");
    ASSERT_EQ(saved().lives().vouchers.size(), 1u);
    EXPECT_EQ(saved().lives().vouchers[0].count, 2);

    ScrollTo("Classic");
    game().Tap("Classic");
    EXPECT_EQ(saved().player().itemVersionOverride, ItemVersionOverride::CLASSIC);
    EXPECT_EQ(game().SavedProfile()["player"]["itemVersionOverride"].asString(), "classic");

    // Back to the first level: the whole progress starts afresh.
    game().Back();
    // Opened anew because ScrollTo only drags the page up and cannot return to the level field
    // passed on the way down.
    OpenPage("Profile");
    Enter("Current Level/InputField", "1");
    EXPECT_EQ(saved().progress().savedLevel, 0);
    EXPECT_EQ(saved().progress().lastLevelMilestoneGifted, -1);
    EXPECT_FALSE(saved().progress().savedGame.isNull()) << "the first level's saved game";
}

TEST_F(DebugPagesTest, ALevelJumpOpensTheLevelPassAndCarriesAnOpenPassForward)
{
    // Built by hand, as StartHome has no parameter for the clock and the pass depends on the date.
    // The player's level 10 is below the minimum of 20, hence the locked status at first.
    DriverOptions options{.profile = PlayerAtLevel(10), .now = DateTime(2026, 12, 19, 12)};
    options.config = Json::Object({{"ads.interstitials.minimumLevel", 1000}, {"tutorials.inGameEnabled", false},
        {"levelPass.enabled", true}, {"levelPass.minimumLevel", 20}});
    Launch(options);
    game().WaitFor("the first screen", [&] { return !game().top().empty() && game().top() != "splash"; });
    game().Home();
    const LevelPassManager& levels = LevelPassManager::instance();
    ASSERT_EQ(levels.status(), LevelPassStatus::LOCKED);

    OpenPage("Profile");
    Enter("Current Level/InputField", "25");
    EXPECT_EQ(levels.status(), LevelPassStatus::ACTIVE) << "the jump unlocks it in its weekend";
    // Taken from the profile because the count runs from where the pass opened: a start at 25
    // would make the jump to 28 count 3.
    const int startedFrom = saved().levelPass().currentLevelPassStartedFromLevel;
    Enter("Current Level/InputField", "28");
    EXPECT_EQ(saved().levelPass().levelsCompleted, 28 - startedFrom) << "the levels jumped over count";
}

TEST_F(DebugPagesTest, AConfigurationValueTypedAsJsonHoldsForTheRunAndOtherTextChangesNothing)
{
    StartHome(5);
    OpenPage("Configuration");
    game().Tap("SearchInputField");
    game().Type("rechargeCap");
    EXPECT_THAT(ShownRows(), testing::ElementsAre("lives.rechargeCap"));
    // The only row left is both the first and the last, so it is rounded at both ends.
    EXPECT_TRUE(game().IsVisible("lives.rechargeCap/BackgroundTopRound"));
    EXPECT_TRUE(game().IsVisible("lives.rechargeCap/BackgroundBottomRound"));

    const int before = Config::instance().GetValue<int>("lives.rechargeCap");
    // Text that does not parse is dropped and the field goes back to the old value, whereas a bare
    // 9 is valid JSON and is taken.
    Enter("lives.rechargeCap/InputField", "{not json");
    EXPECT_EQ(Config::instance().GetValue<int>("lives.rechargeCap"), before);
    EXPECT_EQ(game().TextOf("lives.rechargeCap/InputField/Text"), std::to_string(before));
    Enter("lives.rechargeCap/InputField", "9");
    EXPECT_EQ(Config::instance().GetValue<int>("lives.rechargeCap"), 9);
    game().Back();
    EXPECT_EQ(Config::instance().GetValue<int>("lives.rechargeCap"), 9);
}

TEST_F(DebugPagesTest, SegmentationPagesSetSegmentsThroughTheManagerAndReplaceTheRecordsOnce)
{
    StartHome(20,
        Json::Object({{"segmentation.skill.phase2.trackLevelsOrAttempts", 0},
            {"segmentation.skill.phase2.trackLastXLevels", 5}}));
    OpenPage("Segmentation");
    ScrollTo("Group 3");
    game().Tap("Group 3");
    EXPECT_EQ(saved().segmentation().skillSegment, SkillSegment::GROUP_3);
    EXPECT_EQ(game().SavedProfile()["segmentation"]["skillSegment"].asString(), "group3");
    // Written straight to the profile, not by a tap on the page, so the row has to notice the
    // change by itself.
    saved().segmentation().habitSegment = HabitSegment::HABIT_2;
    ScrollTo("Habit 2");
    game().Step();
    EXPECT_TRUE(game().IsVisible("Habit 2/On")) << "a segment changed elsewhere shows within a frame";

    game().Back();
    OpenPage("Segmentation Skill V2");
    EXPECT_TRUE(game().IsVisible("Generate 5 levels data"));
    // Tapped twice on purpose: had the second set been added to the first, there would be ten
    // Attempts rows and level 19 would be listed twice.
    game().Tap("Generate 5 levels data");
    game().Tap("Generate 5 levels data");
    game().Step();
    const auto rows = ShownRows();
    EXPECT_EQ(std::ranges::count(rows, "Attempts"), 5) << "one set of record rows";
    EXPECT_EQ(std::ranges::count(rows, "Level: 19"), 1);
    EXPECT_EQ(saved().segmentation().skillPhase2LevelsData.size(), 5u);
}

TEST_F(DebugPagesTest, TutorialsAreMarkedAndTheirLevelsJumpedToAndPurchasesAreListed)
{
    StartHome(51);
    OpenPage("Tutorials");
    game().Tap("Mark All Complete");
    EXPECT_EQ(saved().tutorials().completed.size(), TutorialManager::instance().properties().size());
    // Looks at the toggle on the page and not at the profile, so it tells whether the rows were
    // refreshed.
    const auto isDone = [](std::string_view tutorial) {
        Object& page = PopupManager::instance().GetPopup("debugEntry")->object();
        return Ref(page.Find(std::string(tutorial) + "/Toggle"))->Get<ToggleSwitch>()->isOn();
    };
    EXPECT_TRUE(isDone("magnet")) << "the rows show it at once";
    game().Tap("magnet/LevelButton");
    // The toast counts from one: stored level 3 is level 4 to the player.
    EXPECT_EQ(saved().progress().savedLevel, 3);
    EXPECT_EQ(Toast(), "Progress set\nto level 4");
    game().Tap("Mark All Incomplete");
    EXPECT_TRUE(saved().tutorials().completed.empty());
    EXPECT_FALSE(isDone("magnet"));
    EXPECT_TRUE(game().SavedProfile()["tutorials"]["completed"].empty());

    game().Back();
    auto& purchases = saved().previousPurchases().purchases;
    purchases.push_back(
        {.product = "coins_pack_1", .date = DateTime(2026, 3, 4, 5, 6), .price = Decimal::FromDouble(4.99)});
    // With no date the purchase is listed under a dash, and a whole price still gets two decimals,
    // $5.00.
    purchases.push_back({.product = "removeAds", .price = 5});
    OpenPage("Purchases");
    EXPECT_TRUE(game().IsVisible("2 Items Purchased"));
    EXPECT_EQ(game().TextOf("Coins Pack 1"), "Coins Pack 1");
    EXPECT_EQ(game().TextOf("2026-03-04, 05:06/Value"), "$4.99");
    EXPECT_EQ(game().TextOf("-/Value"), "$5.00");
    game().Tap("Enumerate Products");
    EXPECT_THAT(Application::clipboard(), testing::StartsWith("0,"));
    game().Tap("Reset");
    game().Step(2);
    EXPECT_TRUE(game().IsVisible("No Items Purchased"));
    EXPECT_EQ(Toast(), "Purchases were reset");
}

TEST_F(DebugPagesTest, RemoteParametersThatNameNoKeyAreMarkedAndTheAdsPageRemovesAds)
{
    // After the config prefix, underscores stand for the dots of a key, so
    // config_lives_rechargeCap names lives.rechargeCap. The second entry names no key and is the
    // one that the warnings filter leaves; the third lacks the prefix and is not warned about
    // either.
    StartHome(40, Json::Object(),
        Json::Object({{"config_lives_rechargeCap", 8}, {"config_lives_noSuchKey", 3}, {"segmentedSales", "a\n   b"}}));
    OpenPage("Remote Data");
    EXPECT_TRUE(game().IsVisible("3 Remote Data Entries"));
    EXPECT_TRUE(game().IsVisible("a b")) << "the value on one line";
    game().Tap("Show Only Warnings/Toggle");
    game().Wait(0.5f);
    game().Tap("Copy to Clipboard");
    EXPECT_EQ(Application::clipboard(), "config_lives_noSuchKey: 3\n");
    EXPECT_FALSE(game().IsVisible("config_lives_rechargeCap"));

    game().Back();
    OpenPage("Braze Feature Flags");
    EXPECT_TRUE(game().IsVisible("No Braze Feature Flags Defined"));

    game().Back();
    // With this purchase on record the toggle has two effects to show: it sets the flag and drops
    // the record.
    saved().previousPurchases().purchases.push_back({.product = "removeAds"});
    OpenPage("Advertising");
    game().Tap("Remove Ads/Toggle");
    game().Wait(0.5f);
    EXPECT_TRUE(saved().player().adsRemoved);
    EXPECT_TRUE(saved().previousPurchases().purchases.empty());
    EXPECT_TRUE(game().SavedProfile()["player"]["adsRemoved"].asBool());
    // Compared with the manager's own answer, so the check holds whatever the consent is.
    EXPECT_EQ(game().TextOf("Targeting Ads Consent/Value"), EnumName(AdvertisingManager::instance().consent()));
}

TEST_F(DebugPagesTest, HapticsTakeAnOverrideAndTheSavePageAsksBeforeDeletingTheAccountAndComesBack)
{
    StartHome(5);
    OpenPage("Haptics");
    EXPECT_EQ(game().TextOf("Supported Device/Value"), "No");
    game().Tap("Light_Impact");
    EXPECT_EQ(HapticsManager::instance().overrideType(), EHapticType::LIGHT_IMPACT);

    game().Back();
    OpenPage("Save Progress");
    EXPECT_EQ(game().TextOf("Signed In with Apple/Value"), "False");
    // The tap only brings up a question. Going back declines it, and the page has to return with
    // its rows, not just its title.
    game().Tap("Delete Account");
    game().Until("deleteAccountAccept");
    game().Back();
    game().Until("debugEntry");
    EXPECT_EQ(game().TextOf("TitleText"), "Save Progress") << "the page that the confirmation covered comes back";
    EXPECT_TRUE(game().IsVisible("Force Send Data"));
    game().Back();
    game().Until("debug");
    EXPECT_TRUE(game().IsVisible("SearchInputField"));
}

TEST_F(DebugPagesTest, AVideoThatEndsAfterItsPageHasClosedTouchesNothingOfIt)
{
    StartHome(40);
    OpenPage("Advertising");
    game().Tap("Show Rewarded Video Ad");
    game().Wait(0.5f);
    // This closes the video, which lies over the page, and the page then gets the answer.
    game().Tap("CloseButton");
    game().Step(2);
    EXPECT_EQ(Toast(), "Rewarded video skipped");
    // The reference is used after the window has closed, so the popup's objects must live on past
    // Close. Emptying the text first makes a late write by the video's answer show.
    Text& toast = *Ref(PopupManager::instance().GetPopup("debugEntry")->Find<Text>("ToastText"));
    toast.setText("");

    // The next one is shown on a second press, and the menu is gone by the time the player skips it.
    game().Wait(AdvertisingManager::instance().CanShowRewardedVideo(true) ? 0 : 30);
    game().Tap("Show Rewarded Video Ad");
    game().Wait(0.5f);
    // Twice, for the page and for the root under it. The CloseButton tapped next is then the
    // video's.
    PopupManager::instance().Close();
    PopupManager::instance().Close();
    game().Step(2);
    EXPECT_TRUE(Popups().empty());
    game().Tap("CloseButton");
    game().Step(2);
    EXPECT_EQ(toast.text(), "") << "the page's answer ended with the page";
}

TEST_F(DebugPagesTest, ANotificationChosenComesAtThePauseAndThePushGiftWaitsForTheHomeScreen)
{
    StartHome(5);
    OpenPage("Notifications");
    const std::vector<std::string> rows = ShownRows();
    ASSERT_EQ(rows.size(), LocalNotificationIds::COUNT + 1u) << "a header and a button for each kind";
    EXPECT_EQ(rows[1], "ComeBack01");
    EXPECT_EQ(rows.back(), "LimitedSaleEnd");
    ScrollTo("LimitedSaleEnd");
    game().Tap("LimitedSaleEnd");
    EXPECT_EQ(Toast(), "Notification scheduled. Minimize or quit to get it.");
    auto& page = dynamic_cast<DebugNotificationsPopup&>(
        *PopupManager::instance().GetPopup<DebugPopupContainer>("debugEntry")->content());
    // Called on the page itself, as no button exists for a number out of range. COUNT is 118 here,
    // so one more gives the 119 of the message.
    page.Schedule(LocalNotificationIds::COUNT + 1);
    EXPECT_EQ(Toast(), "Notification 119 is unknown") << "no promise for a kind that will not come";

    game().Pause();
    bool isScheduled = false;
    // Named before the loop so that the items walked over belong to a list that is still alive.
    const Json scheduled = game().ScheduledNotifications();
    for (const Json& notification : scheduled.items())
        isScheduled |= notification["name"].asString() == "LimitedSaleEnd" && notification["inSeconds"].asLong() <= 5;
    EXPECT_TRUE(isScheduled) << scheduled.Dump();
    game().Resume();

    game().Back();
    OpenPage("Push Notifications");
    EXPECT_TRUE(game().IsVisible("ID"));
    // The gift is handed to the push manager at once but shown on the home screen, so the menu
    // closes itself and the overlay has to be waited for.
    game().Tap("Show Rewards Popup");
    EXPECT_TRUE(Popups().empty()) << "the menu closes";
    ASSERT_EQ(EnginePushNotifications::instance().rewards().size(), 1u);
    EXPECT_EQ(EnginePushNotifications::instance().rewards()[0].amount, 10);
    game().WaitFor("the gift", [&] { return game().IsVisible("RewardOverlayPushNotifications"); });
}

TEST_F(DebugPagesTest, EditedCountersCompleteTheirAchievementsWhenThePageIsLeft)
{
    StartHome(5);
    OpenPage("Achievements");
    EXPECT_TRUE(game().IsVisible("No Achievements Completed"));
    EXPECT_TRUE(game().IsVisible("User authenticated: False"));
    game().Tap("Authenticate");
    EXPECT_THAT(Toast(), testing::StartsWith("Auth result: True ["));
    // The edit below is meant to complete an achievement, so a switch that cannot be set stops the
    // test here.
    ASSERT_TRUE(Config::instance().Set("achievements.enabled", true));

    Enter("Levels/InputField", "10");
    EXPECT_EQ(game().SavedProfile()["achievements"]["levels"]["count"].asInt(), 10) << "saved as it is set";
    // Setting the counter completes nothing yet; leaving the page does. Taking the events now ties
    // the one found below to that step.
    game().TakeEvents();
    game().Back();
    EXPECT_THAT(Profile::instance().achievements().levels.completedIDs, testing::ElementsAre("levels1"));
    // Searches the dumped text, so it depends on the dump putting no space after the colon.
    EXPECT_NE(game().TakeEvents().Dump().find(R"("achievementId":"levels1")"), std::string::npos);

    OpenPage("Achievements");
    EXPECT_TRUE(game().IsVisible("1 Achievement Completed"));
    EXPECT_TRUE(game().IsVisible("Levels 1"));
    game().Back();
    EXPECT_THAT(Profile::instance().achievements().levels.completedIDs, testing::ElementsAre("levels1"))
        << "leaving again completes nothing twice";

    OpenPage("Achievements");
    // Reset clears the counts and the completed ids but must leave this date alone, so it is noted
    // first.
    const DateTime lastConnect = Profile::instance().achievements().lastConnectIncrease;
    game().Tap("Reset");
    EXPECT_EQ(game().TextOf("Levels/InputField/Text"), "0");
    EXPECT_TRUE(Profile::instance().achievements().levels.completedIDs.empty());
    EXPECT_EQ(Profile::instance().achievements().lastConnectIncrease, lastConnect);
}

} // namespace
} // namespace rummage
