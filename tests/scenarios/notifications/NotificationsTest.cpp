/*
 * Plays out the life of local and push notifications in a driven game: planned, shown, tapped and
 * dealt with. Local ones are planned when the game pauses and taken back when it resumes, so the
 * tests reach the home screen, pause, and only then read the device's list. A tap leaves a
 * notification in the manager's queue until the game has acted on it, and an empty queue is the
 * sign that it has. Push messages arrive at the start or through Notify, and are judged by the
 * gift popup, the coins and the deep link.
 */
#include "ads/AdvertisingManager.h"
#include "backend/DeepLinkManager.h"
#include "base/JSONUtils.h"
#include "features/services/notifications/LocalNotificationsManager.h"
#include "features/services/push/BrazePushNotifications.h"
#include "features/services/push/EnginePushNotifications.h"
#include "home/MainScreen.h"
#include "home/notifications/LocalNotificationId.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileSegmentation.h"
#include "tests/driver/Driver.h"
#include "tests/scenarios/notifications/NotificationScenario.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// A Saturday inside the endless sale's window, which ends on Monday 2026-12-28 at 11:00 UTC.
const DateTime SATURDAY = DateTime(2026, 12, 26, 12, 0, 0);
// This is 47 hours after SATURDAY, so both last calls of the sale, 12 and 6 hours before the end,
// are still ahead when the tests begin.
const DateTime WINDOW_END = DateTime(2026, 12, 28, 11, 0, 0);

int Coins()
{
    return Profile::instance().player().coins.value();
}

LocalNotificationsManager& Manager()
{
    return LocalNotificationsManager::instance();
}

// Gives the params of the matching events in the order they were logged. Events of other names
// taken in the same call are dropped, so ask for one name per stretch of play.
std::vector<Json> EventsNamed(Driver& game, std::string_view name)
{
    std::vector<Json> found;
    const Json events = game.TakeEvents();
    for (const Json& event : events.items()) {
        if (event["name"] == name)
            found.push_back(event["params"]);
    }
    return found;
}

// The check for a living main screen comes first because this is polled during a cold start, when
// there may be no instance to ask yet.
bool IsInStore()
{
    return MainScreen::IsAlive() && MainScreen::instance().currentPanel() == MainScreen::PanelType::STORE;
}

TEST(LocalNotifications, OneThatASalePlansOnPauseOpensTheSaleWhenTheGameStartsFromIt)
{
    Driver game({.profile = PlayerAtLevel(25), .now = SATURDAY});
    game.Home();
    ASSERT_FALSE(game.IsVisible("endlessSale")) << "with no win in this run, the sale waits for its button";

    game.Pause();
    const auto scheduled = ScheduledOf(game);
    // The home screen took a few seconds of the window.
    const double remaining = (WINDOW_END - SATURDAY).totalSeconds();
    // The window has 169200 seconds left, so the first call is due after about 126000 and the
    // second after about 147600. The tolerance of 30 covers the time spent getting home.
    EXPECT_NEAR(scheduled.at("EndlessSaleAboutToEnd01"), remaining - 12 * 3600, 30);
    EXPECT_NEAR(scheduled.at("EndlessSaleAboutToEnd02"), remaining - 6 * 3600, 30);
    // Return reminders count from the pause itself, not from a fixed date, so they are compared
    // exactly.
    EXPECT_EQ(scheduled.at("ComeBack01"), 24 * 3600) << "noon lies within the waking hours";
    EXPECT_EQ(scheduled.at("ComeBack02"), 7 * 24 * 3600);

    game.TapNotification("EndlessSaleAboutToEnd01", true);
    game.Until("endlessSale");
    const auto opened = EventsNamed(game, "localNotificationOpened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["notificationName"], "EndlessSaleAboutToEnd01");
    EXPECT_EQ(opened[0]["notificationId"], 100);

    // Closing the sale and waiting gives a notification left in the queue the chance to open it
    // again, which would fail the next check.
    game.Back();
    game.Wait(3);
    EXPECT_FALSE(game.IsVisible("endlessSale")) << "a notification opens it once";
    EXPECT_FALSE(Manager().hasNotifications());
    game.Restart();
    game.Home();
    EXPECT_FALSE(game.IsVisible("endlessSale")) << "a later start is an ordinary one";
}

TEST(LocalNotifications, TheStoresFreeVideoAnnouncesItsNextGiftAndATapOnItLandsInTheStore)
{
    Json player = PlayerAtLevel(25);
    // A video watched an hour ago, of a cooldown of four.
    player.Edit("advertisement").Set("lastStoreRVShown", JSONUtils::EncodeDate(SATURDAY.AddHours(-1)));
    Driver game({.profile = player, .now = SATURDAY});
    game.Home();
    game.Pause();
    // The video was watched at 11:00 and is ready again at 15:00, which is 10800 seconds after the
    // start at noon.
    EXPECT_NEAR(ScheduledOf(game).at("RVReady"), 3 * 3600, 30);

    game.Skip(3 * 3600 + 60);
    game.TapNotification("RVReady", true);
    game.WaitFor("the store", IsInStore);
}

TEST(LocalNotifications, AColdStartFromTheStoresVideoWaitsForTheServersClockButNotForever)
{
    using Reply = server::InProcessTransport::ScriptedReply;
    // The two cases differ only in the server's reply: a late one still leads to the store, while
    // silence makes the game give up on the tap.
    const struct {
        const char* clock;
        Reply reply;
        bool landsInStore;
    } CASES[] = {
        {"answers after the home screen is up", {.delay = 4}, true},
        {"never answers", {.isSilent = true}, false},
    };
    for (const auto& with : CASES) {
        SCOPED_TRACE(with.clock);
        Json player = PlayerAtLevel(25);
        player.Edit("advertisement").Set("lastStoreRVShown", JSONUtils::EncodeDate(SATURDAY.AddHours(-1)));
        Driver game({.profile = player, .now = SATURDAY});
        game.Home();
        game.Pause();
        game.Skip(3 * 3600 + 60);
        // Scripted before the tap, since the cold start that the tap causes is what asks the
        // server.
        game.ScriptReply("/", with.reply);
        game.TapNotification("RVReady", true);
        game.WaitFor(
            "the tap to be answered",
            [] {
                // An empty queue counts only once the manager exists and is initialized; earlier
                // in the start it would look like an answered tap. The time limit exceeds
                // CLOCK_PATIENCE, so the silent case can run its course.
                return LocalNotificationsManager::IsAlive() && Manager().initialized() && !Manager().hasNotifications();
            },
            static_cast<float>(LocalNotificationsManager::CLOCK_PATIENCE) + 20);
        game.Wait(1);
        EXPECT_EQ(IsInStore(), with.landsInStore);
    }
}

TEST(LocalNotifications, AreScheduledOnlyWhileTheGameIsAwayAndThePlayerAllowsThem)
{
    Driver game({.profile = PlayerAtLevel(25), .now = SATURDAY});
    game.Home();
    EXPECT_THAT(ScheduledOf(game), IsEmpty());
    game.Pause();
    EXPECT_THAT(ScheduledOf(game), Not(IsEmpty()));
    game.Resume();
    EXPECT_THAT(ScheduledOf(game), IsEmpty()) << "taken back on the return";

    // The helper flips the switch, so this first call turns notifications off and the same call
    // further down turns them on again.
    ToggleNotificationsByTaps(game);
    game.Pause();
    EXPECT_THAT(ScheduledOf(game), IsEmpty());
    game.Resume();
    ToggleNotificationsByTaps(game);
    game.Pause();
    EXPECT_THAT(ScheduledOf(game), Contains(testing::Key("ComeBack01")));
}

TEST(LocalNotifications, TheDebugPagesAreShownSecondsAfterOnePauseAndNoMore)
{
    Driver game({.profile = PlayerAtLevel(25), .now = SATURDAY});
    game.Home();
    Manager().ScheduleDebugNotification(static_cast<int>(LocalNotificationId::RVReady));
    // Zero and COUNT + 1 lie just outside the valid ids and are ignored, so the list below holds
    // only the two real ones, in the order requested.
    Manager().ScheduleDebugNotification(0);
    Manager().ScheduleDebugNotification(LocalNotificationIds::COUNT + 1);
    Manager().ScheduleDebugNotification(static_cast<int>(LocalNotificationId::ComeBack01));
    EXPECT_EQ(
        Manager().debugNotifications(), (std::vector{LocalNotificationId::RVReady, LocalNotificationId::ComeBack01}));

    game.Pause();
    const auto delay = LocalNotificationsManager::DEBUG_DELAY.totalSeconds();
    EXPECT_EQ(ScheduledOf(game).at("RVReady"), delay);
    EXPECT_EQ(ScheduledOf(game).at("ComeBack01"), delay) << "ahead of the return reminder of its kind";
    // The second pause shows that debug requests are used up by the first: RVReady is gone, and
    // ComeBack01 has its ordinary delay again.
    game.Resume();
    game.Pause();
    EXPECT_FALSE(ScheduledOf(game).contains("RVReady"));
    EXPECT_GT(ScheduledOf(game).at("ComeBack01"), delay) << "the reminder is back at the next pause";
}

TEST(LocalNotifications, AReturnByATapOnOneShowsNoInterstitial)
{
    // A chance of 100 percent removes luck, and the 120 seconds away exceed the threshold of 60,
    // so only the way of returning decides whether an ad shows.
    Driver game({.profile = PlayerAtLevel(25),
        .now = SATURDAY,
        .config
        = Json::Object({{"ads.interstitials.showChancePercent", 100}, {"ads.interstitials.showOnAppResume", true},
            {"ads.interstitials.appResumedThreshold", 60}, {"ads.interstitials.minimumLevel", 1}})});
    game.Home();
    game.Wait(5);
    const auto returnsToAnAd = [&](bool byNotification) {
        game.Pause();
        game.Skip(120);
        if (byNotification)
            game.TapNotification("ComeBack01", false);
        else
            game.Resume();
        return AdvertisingManager::instance().fullScreenAdShowing();
    };
    EXPECT_FALSE(returnsToAnAd(true));
    game.Home();
    // The counterpart to the check above: under the same settings an ordinary return does show an
    // ad, so its absence after the tap is due to the notification.
    EXPECT_TRUE(returnsToAnAd(false)) << "once the notification has been dealt with";
}

TEST(LocalNotifications, ALevelInPlayLetsThemGo)
{
    // A level 1 player goes straight into a level and not to the home screen, so the queue has to
    // empty without the home screen's help.
    Driver game({.profile = PlayerAtLevel(1),
        .notification = Notification{.kind = Notification::Kind::LOCAL, .id = "ComeBack01"}});
    game.WaitFor("the first level", [&] { return game.top() == "game"; });
    game.WaitFor("the notification to go", [] { return !Manager().hasNotifications(); });
}

TEST(PushMessages, AGiftIsPaidOnceAlsoAcrossARestart)
{
    const Json gift = Json::Object(
        {{"rewards", Json::Array({Json::Object({{"type", "coin"}, {"amount", 50}})})}, {"promoId", "winter"}});
    const Json player = PlayerAtLevel(12);
    // Read from the starting profile and not from the running game, where the gift may already
    // have been added.
    const int before = player["player"]["coins"].asInt();
    Driver game({.profile = player, .notification = Notification{.kind = Notification::Kind::PUSH, .data = gift}});
    game.WaitFor("the gift", [&] { return game.IsVisible("PushGift"); });
    game.Home();
    EXPECT_EQ(Coins(), before + 50);
    const auto claims = EventsNamed(game, "rewardReceived");
    ASSERT_FALSE(claims.empty());
    EXPECT_EQ(claims.back()["rewardSource"], "push_notification");
    EXPECT_EQ(claims.back()["pushReceivedPromoId"], "winter");

    game.Restart();
    game.Home();
    EXPECT_EQ(Coins(), before + 50);

    // A new message with the same promoId pays again, bringing the total to 100: a gift is paid
    // once per message, not once per promotion.
    game.Notify({.kind = Notification::Kind::PUSH, .deepLink = "rummage://open?x=1", .data = gift});
    game.WaitFor("the gift", [&] { return game.IsVisible("PushGift"); });
    EXPECT_EQ(DeepLinkManager::instance().url(), "rummage://open?x=1");
    game.Home();
    EXPECT_EQ(Coins(), before + 100);
    // Here the rewards are a string where a list is expected, so no gift popup may appear.
    game.Notify({.kind = Notification::Kind::PUSH, .data = Json::Object({{"rewards", "many"}})});
    game.Wait(2);
    EXPECT_FALSE(game.IsVisible("PushGift")) << "a message that holds no gift";
}

TEST(PushMessages, TheDebugPagesGiftIsTenCoinsShownByTheNextPass)
{
    const Json player = PlayerAtLevel(12);
    Driver game({.profile = player});
    game.Home();
    EXPECT_EQ(EnginePushNotifications::instance().registerationId(), "desktop-device");
    EnginePushNotifications::instance().GiveRewards();
    game.WaitFor("the gift", [&] { return game.IsVisible("PushGift"); });
    game.Home();
    EXPECT_EQ(Coins(), player["player"]["coins"].asInt() + 10);
}

TEST(PushMessages, TheEngagementServicesAreHeardOnlyByThePlayersItIsOnFor)
{
    const std::string link = "rummage://open?engaged=1";
    for (const auto& [source, isOn] : {std::pair{SourceSegment::ORG, true}, {SourceSegment::CPE, false}}) {
        Json player = PlayerAtLevel(12);
        player.Edit("segmentation").Set("sourceSegment", JSONUtils::EncodeEnum(source));
        Driver game({.profile = player});
        game.Home();
        EXPECT_EQ(BrazePushNotifications::instance().isListening(), isOn) << EnumName(source);
        game.Notify({.kind = Notification::Kind::ENGAGEMENT_PUSH, .deepLink = link});
        // Compared with isOn so that one line checks both ways: the link must arrive for ORG and
        // must not for CPE.
        EXPECT_EQ(DeepLinkManager::instance().url() == link, isOn) << EnumName(source);
    }
}

} // namespace
} // namespace rummage
