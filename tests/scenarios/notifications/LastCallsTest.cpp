// A last call says what the screen that it speaks of shows when the device shows it: the coin sale's, of the store's
// bonus and clock, and the Winter Forest's, of the event's screen in its last days.
#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "base/Clock.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"
#include "features/sales/storesales/general/GeneralStoreSaleManager.h"
#include "game/EveryFeature.h"
#include "home/notifications/NotificationHooks.h"
#include "profile/Profile.h"
#include "profile/events/ProfileHolidayEvents.h"
#include "store/StoreHooks.h"
#include "tests/driver/Driver.h"
#include "tests/scenarios/notifications/NotificationScenario.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>

namespace rummage {
namespace {

/// In the winter season, whose store bonus lasts to 2 January; the coin sale of the midweek slot starts as the game
/// is opened and lasts six hours.
const DateTime NEW_YEARS_EVE(2026, 12, 31, 10, 46, 0);
constexpr int LEVEL = 110;

const char* const COIN_SALE_LAST_CALLS[] = {"GeneralStoreSaleAboutToEnd", "LimitedSaleEnd"};

struct Delivered {
    std::string title;
    std::string body;
};

/// The one of that name that the device has shown by now; none unless it has.
std::optional<Delivered> DeliveredNamed(const Driver& game, const std::string& name)
{
    const Json scheduled = game.ScheduledNotifications();
    for (const Json& notification : scheduled.items()) {
        if (notification["name"].asString() == name && notification["inSeconds"].asLong() <= 0)
            return Delivered{notification["title"].asString(), notification["body"].asString()};
    }
    return std::nullopt;
}

DriverOptions EveryFeatureAt(DateTime now, const std::string& language, const Json& config = Json::Object())
{
    return {
        .profile = PlayerAtLevel(LEVEL), .now = now, .language = language, .config = EveryFeatureOn().SetAll(config)};
}

struct CoinSaleCase {
    const char* state;
    DateTime now;
    Json config;
    /// The sale's last call, as the store's bonus ends with the sale; none while a season's bonus goes on past it.
    const char* lastCall;
};

/// A configured sale of six hours from the morning of New Year's Eve, whose purchases are limited.
Json LimitedSale()
{
    return Json::Object({{"generalStoreSale.enabled", true}, {"generalStoreSale.startTime", "2026-12-31"},
        {"generalStoreSale.endTime", "2027-01-05"}, {"generalStoreSale.saleDuration", 360},
        {"generalStoreSale.isGeneralStoreSaleLimitEnabled", true}});
}

const Json NO_SEASON = Json::Object({{"seasonalStoreSale.enabled", false}});

// The winter season ends on 2 January at midnight; the weekend slot opens on Friday at noon and lasts a day.
const CoinSaleCase COIN_SALES[] = {
    {"the season's bonus outlasting the sale", NEW_YEARS_EVE, Json::Object(), nullptr},
    {"no season", NEW_YEARS_EVE, NO_SEASON, "GeneralStoreSaleAboutToEnd"},
    {"a season that ends before the sale", DateTime(2027, 1, 1, 12, 30, 0), Json::Object(),
        "GeneralStoreSaleAboutToEnd"},
    {"the season's bonus outlasting a limited sale", NEW_YEARS_EVE, LimitedSale(), nullptr},
    {"a limited sale and no season", NEW_YEARS_EVE, LimitedSale().SetAll(NO_SEASON), "LimitedSaleEnd"},
};

const char* const SEASON_LAST_CALL[] = {"SeasonalStoreSaleAboutToEnd"};

class LastCalls : public testing::TestWithParam<const char*> { };

TEST_P(LastCalls, TheCoinSalesLastCallComesOnlyWhenTheStoresBonusEndsWithTheSale)
{
    for (const CoinSaleCase& with : COIN_SALES) {
        SCOPED_TRACE(with.state);
        Driver game(EveryFeatureAt(with.now, GetParam(), with.config));
        game.Home();
        ASSERT_TRUE(GeneralStoreSaleManager::instance().IsActive()) << "the sale starts as the game opens";
        const DateTime end = GeneralStoreSaleManager::currentSaleEndTime();
        const DateTime planned = Clock::utcNow();
        const int64_t toLastCall = int64_t((end - SALE_LAST_CALL_LEAD - planned).totalSeconds());
        game.Pause();
        if (with.lastCall)
            ExpectPlan(ScheduledOf(game, COIN_SALE_LAST_CALLS), {{with.lastCall, toLastCall}}, COIN_SALE_LAST_CALLS);
        else
            EXPECT_THAT(ScheduledOf(game, COIN_SALE_LAST_CALLS), testing::IsEmpty());
        const std::map<std::string, int64_t> seasonLastCall = ScheduledOf(game, SEASON_LAST_CALL);

        game.Skip(double(toLastCall));
        const std::optional<Delivered> delivered
            = with.lastCall ? DeliveredNamed(game, with.lastCall) : std::optional<Delivered>();
        EXPECT_EQ(delivered.has_value(), with.lastCall != nullptr);
        if (delivered) {
            const std::string strings = std::string("notification") + with.lastCall;
            EXPECT_EQ(delivered->title, StringManager::GetString(strings + "Title"));
            EXPECT_EQ(delivered->body, StringManager::GetString(strings + "Body"));
            game.TapNotification(with.lastCall, false);
        } else {
            game.Resume();
        }
        game.Home();
        game.Tap("ShopButton");
        game.Wait(1);

        // What the store's header reads at the moment of the last call.
        const CoinSale* shown = StoreHooks::ActiveCoinSale();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(game.TextOf("SaleHeader/BonusText"),
            StringManager::FormatString("storeSaleMoreCoins", shown->percentMoreCoins()));
        EXPECT_EQ(game.TextOf("SaleHeader/TimerText"), TimeUtils::FormatTimeSpanMedium(shown->timeRemaining()));
        EXPECT_EQ(shown->timeRemaining() <= SALE_LAST_CALL_LEAD, with.lastCall != nullptr)
            << "its clock says it ends soon";
        if (!with.lastCall) {
            const DateTime bonusEnd = Clock::utcNow() + shown->timeRemaining();
            EXPECT_GT(bonusEnd, end) << "the season's bonus goes on past the sale";
            // The season's own last call says when the extra coins do end.
            ExpectPlan(seasonLastCall,
                {{SEASON_LAST_CALL[0], int64_t((bonusEnd - LAST_CALL_LEAD - planned).totalSeconds())}},
                SEASON_LAST_CALL);
            continue;
        }
        EXPECT_EQ(shown->contextKey, "isGeneralSaleActive");
        // Only a few purchases, as the limited one says: the header counts them against the limit.
        EXPECT_EQ(game.IsVisible("AvailableTimerContainer"), std::string(with.lastCall) == "LimitedSaleEnd");
        // The last chance: once the sale is over, no pack has extra coins.
        game.Skip((end - Clock::utcNow()).totalSeconds() + 10);
        game.Wait(1);
        EXPECT_EQ(StoreHooks::ActiveCoinSale(), nullptr);
        EXPECT_FALSE(game.IsVisible("SaleHeader"));
    }
}

TEST_P(LastCalls, TheWinterForestsLastCallSaysWhatItsScreenOffersInTheLastDays)
{
    Driver game(EveryFeatureAt(NEW_YEARS_EVE, GetParam()));
    game.Home();
    game.Restart(); // the app-open reply brings the community's sum, without which it waits OFFLINE
    game.Home();
    game.Pause();
    const DateTime lastCall = Profile::instance().communityCollection().endTime - TimeSpan::FromHours(48);
    const int64_t toLastCall = int64_t((lastCall - Clock::utcNow()).totalSeconds());
    const char* const kind[] = {"ChristmasCommunityEventAboutToEnd"};
    ExpectPlan(ScheduledOf(game, kind), {{kind[0], toLastCall}}, kind);

    game.Skip(double(toLastCall));
    const std::optional<Delivered> delivered = DeliveredNamed(game, kind[0]);
    ASSERT_TRUE(delivered) << "the device shows it";
    game.TapNotification(kind[0], false);
    game.Home();
    // Its home button has no room beside the others at this level; the village's screen leads there too.
    game.Tap("HolidayChallengeButton");
    game.Until("holidayChallengeScreen");
    game.Tap("CommunityCollectionMainScreenButton");
    game.WaitFor("the screen, explained", [&game] {
        if (game.CanTap("CommunityCollectionTutorialOverlayA/SkipButton"))
            game.Tap("CommunityCollectionTutorialOverlayA/SkipButton");
        return game.top() == "communityCollectionScreen" && !game.IsVisible("CommunityCollectionTutorialOverlayA")
            && game.CanTap("CloseButton");
    });

    // Collecting is over, and the screen's clock says so.
    EXPECT_EQ(CommunityCollectionManager::instance().status(), CommunityCollectionManager::Status::DONE);
    EXPECT_FALSE(CommunityCollectionManager::instance().CanCollectItems());
    const std::string clock = game.TextOf("TopBarPanel/CountdownPill/TimerText");
    EXPECT_EQ(clock, StringManager::GetString("communityCollectionFinishedText"));
    EXPECT_THAT(Folded(delivered->title), testing::HasSubstr(Folded(clock)));
    // What it still offers: the forests planted, the player's chest and the rankings.
    EXPECT_TRUE(game.IsVisible("CommunityProgressContainer"));
    EXPECT_TRUE(game.IsVisible("ChestsContainer"));
    EXPECT_THAT(Folded(delivered->body),
        testing::HasSubstr(Folded(StringManager::GetString("communityCollectionChestsTitle"))));
    EXPECT_TRUE(game.IsVisible("ShowMoreButton"));
    EXPECT_THAT(Folded(delivered->body), testing::HasSubstr(Folded(game.TextOf("ShowMoreButton/Content/Label"))));
}

INSTANTIATE_TEST_SUITE_P(Languages, LastCalls, testing::Values("English", "Spanish"));

} // namespace
} // namespace rummage
