// A notification calls its event by the name that the event's own screen shows, in each language.
#include "app/strings/StringManager.h"
#include "features/services/notifications/LocalNotificationsManager.h"
#include "home/notifications/LocalNotificationId.h"
#include "tests/driver/Driver.h"
#include "tests/scenarios/notifications/NotificationScenario.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>

namespace rummage {
namespace {

// Both fields are lookup keys rather than shown words. The first must resolve through
// LocalNotificationIds::Named and match the name in the device's list; the second must be a text
// key that StringManager finds in each tested language.
struct Naming {
    /// The kind of notification, whose title is checked.
    const char* notification;
    /// The text of the event's screen or popup that names it.
    const char* screen;
};

// Several kinds may share one screen key, as a start and its last call do. A new row needs a
// notification title that contains the whole screen text in both English and Spanish, since the
// check below is for a substring.
const Naming NAMINGS[] = {
    {"ChristmasCommunityStarted", "communityCollectionTitle"},
    {"ChristmasCommunityEventAboutToEnd", "communityCollectionTitle"},
    {"HolidayChallengeStarted", "holidayChallengeChristmasStartPopupTitle"},
    {"HolidayChallengeAboutToEnd", "holidayChallengeChristmasStartPopupTitle"},
    {"CrownRushStarted", "crownRushTitle"},
    {"CrownRushAboutToEnd", "crownRushTitle"},
    {"StarRiseStarted", "starRiseTitle"},
    {"StarRiseAboutToEnd", "starRiseTitle"},
    {"StarSaleStarted", "starTierSaleTitle"},
    {"StarSaleAboutToEnd", "starTierSaleTitle"},
    {"NoLossRaceStarted", "noLossRaceEventScreenTier"},
    {"NoLossRaceAboutToEnd", "noLossRaceEventScreenTier"},
    {"DailyBonusReady", "dailyBonusPopupTitle"},
    {"DailyBonusStreakAtRisk", "dailyBonusPopupTitle"},
    {"DoublePackSaleStarted", "inAppPurchaseOfferPopupTitle"},
    {"DoublePackSaleAboutToEnd", "inAppPurchaseOfferPopupTitle"},
    {"ChainSaleStarted", "chainSaleTitle"},
    {"ChainSaleAboutToEnd", "chainSaleTitle"},
    {"StarTournamentStarted", "starTournamentTitle"},
    {"WinStreakStarted", "winStreakTitle"},
    {"FirstTryChallengeStarted", "firstTryChallengeTitle"},
    {"FirstTryChallengeAboutToEnd", "firstTryChallengeTitle"},
    {"PearlChallengeStarted", "pearlChallengeRedesignTitle"},
    {"WeeklyChallengeStarted", "weeklyChallengeHomeTitle"},
    {"WarmUpChallengeAboutToEnd", "warmUpChallengeTitle"},
    {"TeamChestStarted", "teamChestTitle"},
    {"TeamChestAboutToEnd", "teamChestTitle"},
    {"PinataPartyStarted", "pinataPartyTitle"},
    {"JuiceBarStarted", "juiceBarTitle"},
    {"DecorationEventStarted", "decorationEventStartTitle"},
    {"PictureEventAboutToEnd", "pictureEventStartPopupTitle"},
    {"CardsShuffleStarted", "cardsShuffleGenericTitle"},
    {"LevelPassStarted", "levelPassScreenTitle"},
    {"FlashSaleStarted", "flashSaleTitle"},
    {"TeamsSaleAboutToEnd", "teamsSalePopupTitle"},
    {"SuperBoosterReady", "superBoosterTitle"},
};

class NotificationNames : public testing::TestWithParam<const char*> { };

TEST_P(NotificationNames, EachNotificationCallsItsEventAsTheEventsScreenDoes)
{
    Driver game({.language = GetParam()});
    game.Home();
    // Each kind is handed to the device as a tester's request does, whatever its event's state.
    for (const Naming& naming : NAMINGS) {
        // An unknown name comes back as None, and the assertion stops the test there, before a
        // meaningless number is asked for.
        const LocalNotificationId id = LocalNotificationIds::Named(naming.notification);
        ASSERT_NE(id, LocalNotificationId::None) << naming.notification;
        LocalNotificationsManager::instance().ScheduleDebugNotification(static_cast<int>(id));
    }
    // The requests are only queued until the game goes to the background, so the pause has to come
    // after all of them and before the device's list is read.
    game.Pause();
    std::map<std::string, std::string> titles;
    const Json scheduled = game.ScheduledNotifications();
    for (const Json& notification : scheduled.items())
        titles[notification["name"].asString()] = notification["title"].asString();

    for (const auto& [notification, screen] : NAMINGS) {
        const std::optional<std::string> name = StringManager::FindString(screen);
        ASSERT_TRUE(name) << screen << " is a text of the game";
        // Checked before the lookup below, because operator[] on the map would add an empty title
        // for a missing kind and blur the reason for the failure.
        ASSERT_TRUE(titles.contains(notification)) << notification << " reaches the device";
        // The title may say more than the name and write it in another case: a title "The crown
        // rush is on" would pass for a screen that reads "Crown Rush".
        EXPECT_THAT(Folded(titles[notification]), testing::HasSubstr(Folded(*name))) << notification;
    }
}

// The whole table runs once per language, each time in a game of its own. With the default naming,
// the run ending in /0 is English and /1 is Spanish.
INSTANTIATE_TEST_SUITE_P(Languages, NotificationNames, testing::Values("English", "Spanish"));

} // namespace
} // namespace rummage
