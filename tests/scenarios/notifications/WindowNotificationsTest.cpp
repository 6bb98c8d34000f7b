#include "app/windows/ScreenManager.h"
#include "features/services/notifications/LocalNotificationsManager.h"
#include "home/MainScreen.h"
#include "tests/driver/Driver.h"
#include "tests/scenarios/notifications/NotificationScenario.h"

#include <gmock/gmock.h>

#include <map>
#include <span>
#include <string>
#include <vector>

namespace rummage {
namespace {

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 24 * HOUR;
/// Above every unlock level of these features, and below every one.
constexpr int UNLOCKED = 45;
constexpr int LOCKED = 10;

const DateTime SATURDAY(2026, 12, 19, 12, 0, 0);
const DateTime SUNDAY(2026, 12, 20, 12, 0, 0);
const DateTime TUESDAY(2026, 12, 22, 12, 0, 0);

const char* const FIRST_TRY[] = {"FirstTryChallengeStarted", "FirstTryChallengeAboutToEnd"};
const char* const PEARL[] = {"PearlChallengeStarted", "PearlChallengeAboutToEnd"};
const char* const PICTURE[] = {"PictureEventStarted", "PictureEventAboutToEnd"};
const char* const DECORATION[] = {"DecorationEventStarted", "DecorationEventAboutToEnd"};
const char* const JUICE_BAR[] = {"JuiceBarStarted", "JuiceBarAboutToEnd"};
const char* const CARDS_SHUFFLE[] = {"CardsShuffleStarted", "CardsShuffleAboutToEnd"};
const char* const WEEKLY[] = {"WeeklyChallengeStarted", "WeeklyChallengeAboutToEnd"};
const char* const WARM_UP[] = {"WarmUpChallengeStarted", "WarmUpChallengeAboutToEnd"};
const char* const FLASH_SALE[] = {"FlashSaleStarted", "FlashSaleAboutToEnd"};
const char* const COIN_SALE[] = {"GeneralStoreSaleStarted", "GeneralStoreSaleAboutToEnd", "LimitedSaleEnd"};

struct WindowCase {
    const char* state;
    /// What switches the feature on; the two sales are on as the game ships.
    Json config;
    DateTime now;
    /// The feature's kinds.
    std::span<const char* const> kinds;
    /// Those of them that are due, with their seconds to go from `now`.
    std::map<std::string, int64_t> expected;
};

// The first-try challenge has a slot a day from 11:00 UTC, the pearl challenge runs from Friday 11:00 to Monday 11:00,
// the juice bar from Monday 11:00 to Wednesday 11:00, the weekly challenge from Friday 11:00 to the next, the warm-up
// events from Tuesday 11:00 to the next, and the flash sale for six hours from when it is first seen. The
// picture event's window ends on 28 December, the decoration's on 4 January and the Christmas card shuffle's on
// 6 January, each at 23:59:59, and the remote card shuffle follows on 10 January; the general store sale's weekend slot
// lasts a day, and its next slot opens on Wednesday at 06:00, unless a configured window that still holds a whole sale
// then hides it, as the one to Christmas Day does until Friday's slot at noon.
const WindowCase CASES[] = {
    {"the first-try challenge's slot of the day", Json::Object({{"firstTryChallenge.enabled", true}}), SUNDAY,
        FIRST_TRY, {{"FirstTryChallengeStarted", 23 * HOUR}, {"FirstTryChallengeAboutToEnd", 11 * HOUR}}},
    {"the pearl challenge's weekend", Json::Object({{"pearlChallengeRedesign.enabled", true}}), SUNDAY, PEARL,
        {{"PearlChallengeStarted", 4 * DAY + 23 * HOUR}, {"PearlChallengeAboutToEnd", 11 * HOUR}}},
    {"the picture event's fortnight", Json::Object({{"pictureEvent.enabled", true}}), SUNDAY, PICTURE,
        {{"PictureEventStarted", 8 * DAY + 12 * HOUR}, {"PictureEventAboutToEnd", 8 * DAY - 1}}},
    {"the decoration's three weeks", Json::Object({{"decorationExpansionEvent.enabled", true}}), SUNDAY, DECORATION,
        {{"DecorationEventStarted", 15 * DAY + 12 * HOUR}, {"DecorationEventAboutToEnd", 15 * DAY - 1}}},
    {"the juice bar between its weeks", Json::Object({{"juiceBar.enabled", true}}), SUNDAY, JUICE_BAR,
        {{"JuiceBarStarted", 23 * HOUR}}},
    {"the juice bar open", Json::Object({{"juiceBar.enabled", true}}), TUESDAY, JUICE_BAR,
        {{"JuiceBarStarted", 5 * DAY + 23 * HOUR}, {"JuiceBarAboutToEnd", 11 * HOUR}}},
    {"the Christmas card shuffle", Json::Object({{"cardsShuffle.enabled", true}}), SUNDAY, CARDS_SHUFFLE,
        {{"CardsShuffleStarted", 20 * DAY + 12 * HOUR}, {"CardsShuffleAboutToEnd", 17 * DAY - 1}}},
    {"the weekly challenge", Json::Object({{"weeklyChallenge.enabled", true}}), SUNDAY, WEEKLY,
        {{"WeeklyChallengeStarted", 4 * DAY + 23 * HOUR}, {"WeeklyChallengeAboutToEnd", 4 * DAY + 11 * HOUR}}},
    {"the warm-up event of the week", Json::Object({{"warmUpChallenge.enabled", true}}), SUNDAY, WARM_UP,
        {{"WarmUpChallengeStarted", DAY + 23 * HOUR}, {"WarmUpChallengeAboutToEnd", DAY + 11 * HOUR}}},
    {"the flash sale of the fortnight", Json::Object(), SATURDAY, FLASH_SALE,
        {{"FlashSaleStarted", 12 * DAY + 12 * HOUR}, {"FlashSaleAboutToEnd", 5 * HOUR}}},
    {"the general store sale's weekend slot", Json::Object(), SATURDAY, COIN_SALE,
        {{"GeneralStoreSaleStarted", 3 * DAY + 18 * HOUR}, {"GeneralStoreSaleAboutToEnd", 23 * HOUR}}},
    {"a configured coin sale with a purchase limit",
        Json::Object({{"generalStoreSale.enabled", true}, {"generalStoreSale.startTime", "20261219000000"},
            {"generalStoreSale.endTime", "20261225000000"}, {"generalStoreSale.isGeneralStoreSaleLimitEnabled", true}}),
        SATURDAY, COIN_SALE, {{"GeneralStoreSaleStarted", 6 * DAY}, {"LimitedSaleEnd", 23 * HOUR}}},
};

Json WithoutTutorials(Json config)
{
    config.Set("tutorials.inGameEnabled", false);
    return config;
}

LocalNotificationsManager& Manager()
{
    return LocalNotificationsManager::instance();
}

/// The plan, and a title and a text for each of its notifications.
void ExpectWindowPlan(Driver& game, const WindowCase& with)
{
    ExpectPlan(ScheduledOf(game, with.kinds), with.expected, with.kinds);
    const Json list = game.ScheduledNotifications();
    for (const Json& notification : list.items()) {
        const std::string name = notification["name"].asString();
        if (with.expected.contains(name)) {
            EXPECT_FALSE(notification["title"].asString().empty()) << name;
            EXPECT_FALSE(notification["body"].asString().empty()) << name;
        }
    }
}

/// Where every notification of these features lands: the home tab, which has taken it off the queue.
void ExpectLandsHome(Driver& game, const std::string& kind)
{
    game.WaitFor("the notification to be dealt with", [] {
        return LocalNotificationsManager::IsAlive() && Manager().initialized() && !Manager().hasNotifications();
    });
    EXPECT_EQ(ScreenManager::instance().currentScreenName(), MainScreen::NAME) << kind;
    EXPECT_EQ(MainScreen::instance().currentPanel(), MainScreen::PanelType::HOME) << kind;
    std::vector<std::string> opened;
    const Json events = game.TakeEvents();
    for (const Json& event : events.items()) {
        if (event["name"] == "localNotificationOpened")
            opened.push_back(event["params"]["notificationName"].asString());
    }
    EXPECT_THAT(opened, testing::ElementsAre(kind));
}

TEST(WindowNotifications, EachFeaturePlansItsNextStartAndItsLastCallAndATapOnEitherLandsHome)
{
    for (const WindowCase& with : CASES) {
        SCOPED_TRACE(with.state);
        Driver game({.profile = PlayerAtLevel(UNLOCKED), .now = with.now, .config = WithoutTutorials(with.config)});
        game.Home();
        game.Pause();
        ExpectWindowPlan(game, with);

        for (const auto& [kind, seconds] : with.expected) {
            game.TakeEvents();
            game.TapNotification(kind, false);
            ExpectLandsHome(game, kind);
            game.Pause();
            game.TapNotification(kind, true);
            ExpectLandsHome(game, kind);
            game.Home();
            game.Pause();
        }

        game.Resume();
        ToggleNotificationsByTaps(game);
        game.Pause();
        EXPECT_THAT(ScheduledOf(game), testing::IsEmpty()) << "the player allows none";
    }
}

TEST(WindowNotifications, APlayerBelowTheirUnlockLevelsOrAwayFromTheServersClockHearsOfNone)
{
    Json config = Json::Object();
    for (const WindowCase& with : CASES) {
        for (const auto& [key, value] : with.config.members())
            config.Set(key, value);
    }
    struct Player {
        const char* state;
        int level;
        bool offline;
    };
    for (const Player& player : {Player{"below the unlock levels", LOCKED, false}, {"offline", UNLOCKED, true}}) {
        SCOPED_TRACE(player.state);
        Driver game({.profile = PlayerAtLevel(player.level),
            .now = SATURDAY,
            .config = WithoutTutorials(config),
            .offline = player.offline});
        game.Home();
        game.Pause();
        for (const WindowCase& with : CASES)
            EXPECT_THAT(ScheduledOf(game, with.kinds), testing::IsEmpty()) << with.state;
        EXPECT_FALSE(game.ScheduledNotifications().empty()) << "while the return reminders are planned";
    }
}

} // namespace
} // namespace rummage
