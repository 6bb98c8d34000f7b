#include "features/sales/storesales/flash/FlashSaleManager.h"
#include "features/sales/storesales/general/GeneralStoreSaleManager.h"
#include "features/sales/storesales/inactivepayers/InactivePayersSaleManager.h"
#include "features/sales/storesales/removeads/RemoveAdsSaleManager.h"
#include "features/sales/storesales/seasonal/SeasonalStoreSaleManager.h"
#include "features/sales/storesales/segmented/SegmentedSaleManager.h"
#include "features/sales/storesales/unlimitedlives/UnlimitedLivesSaleManager.h"
#include "tests/scenarios/storesales/SaleScenario.h"

#include <functional>

namespace rummage {
namespace {

/// Every sale's "minimumLevel" is this.
constexpr int MINIMUM_LEVEL = 20;

/// A Wednesday of a season, when every sale for one who has never paid is running.
const DateTime BUSY_DAY(2026, 12, 23, 12);

struct Sale {
    std::string name;
    /// The first level, as the player sees it, at which it is unlocked.
    int firstLevel;
    /// Null when its status does not depend on the level.
    std::function<bool()> isUnlocked;
    /// Its home button; empty for none that shows on this day.
    std::string button;
};

const Sale SALES[] = {
    {"removeAdsSale", MINIMUM_LEVEL,
        [] { return RemoveAdsSaleManager::instance().status() != RecurringSaleManager::Status::LOCKED; },
        "RemoveAdsSaleButton"},
    {"inactivePayersSale", MINIMUM_LEVEL,
        [] { return InactivePayersSaleManager::instance().status() != RecurringSaleManager::Status::LOCKED; }},
    {"generalStoreSale", MINIMUM_LEVEL,
        [] { return GeneralStoreSaleManager::instance().status() != GeneralStoreSaleManager::Status::LOCKED; }},
    {"flashSale", MINIMUM_LEVEL,
        [] { return FlashSaleManager::instance().status() != FlashSaleManager::Status::LOCKED; }, "FlashSaleButton"},
    // Its bonus is for everyone, as each check finds it on; the level locks only its button, tried alone below.
    {"seasonalStoreSale", MINIMUM_LEVEL},
    // Its level counts from 0.
    {"unlimitedLivesSale", MINIMUM_LEVEL + 1,
        [] { return UnlimitedLivesSaleManager::instance().status() != UnlimitedLivesSaleManager::Status::LOCKED; }},
    {"segmentedSale", MINIMUM_LEVEL, [] { return SegmentedSaleManager::instance().IsActive(); }, "SegmentedSaleButton"},
};

DriverOptions PlayerOnLevel(int level)
{
    // The star sale of that week would take a place on the right.
    Json config = Json::Object(
        {{"seasonalStoreSale.enabled", true}, {"ads.banners.showOnMainScreen", false}, {"starSale.enabled", false}});
    for (const Sale& sale : SALES)
        config.Set(sale.name + ".minimumLevel", MINIMUM_LEVEL);
    const Json segmented = SegmentedSaleWith("s", Json::Object({{"minimumLevel", MINIMUM_LEVEL}}));
    return {.profile = PlayerAtLevel(level),
        .now = BUSY_DAY,
        .config = config,
        .remote = RemoteSegmentedSales(Json::Array({segmented}))};
}

void ExpectUnlockedOnlyFromTheirFirstLevel(Driver& game, int level)
{
    EXPECT_TRUE(SeasonalStoreSaleManager::instance().IsActive()) << "on level " << level;
    for (const Sale& sale : SALES) {
        SCOPED_TRACE(sale.name + " on level " + std::to_string(level));
        if (sale.isUnlocked) {
            EXPECT_EQ(sale.isUnlocked(), level >= sale.firstLevel);
        }
        if (!sale.button.empty()) {
            EXPECT_EQ(game.IsVisible(sale.button), level >= sale.firstLevel);
        }
    }
}

TEST(StoreSales, EachUnlocksAtItsOwnFirstLevel)
{
    for (const int level : {MINIMUM_LEVEL, MINIMUM_LEVEL + 1}) {
        Driver game(PlayerOnLevel(level));
        game.Home();
        game.Wait(1);
        ExpectUnlockedOnlyFromTheirFirstLevel(game, level);
    }
}

TEST(StoreSales, EachIsUnlockedByTheWinThatReachesItsFirstLevel)
{
    Driver game(PlayerOnLevel(MINIMUM_LEVEL - 1));
    game.Home();
    game.Wait(1);
    ExpectUnlockedOnlyFromTheirFirstLevel(game, MINIMUM_LEVEL - 1);
    for (const int level : {MINIMUM_LEVEL, MINIMUM_LEVEL + 1}) {
        game.Play();
        game.Win();
        game.Home();
        game.Wait(1);
        ExpectUnlockedOnlyFromTheirFirstLevel(game, level);
    }
}

TEST(SeasonalStoreSale, ItsButtonIsUnlockedFromItsFirstLevel)
{
    for (const int level : {MINIMUM_LEVEL - 1, MINIMUM_LEVEL}) {
        DriverOptions options = PlayerOnLevel(level);
        options.config.Set("flashSale.enabled", false).Set("removeAdsSale.enabled", false);
        options.remote = Json::Object();
        Driver game(options);
        game.Home();
        game.Wait(1);
        EXPECT_TRUE(SeasonalStoreSaleManager::instance().IsActive());
        ASSERT_TRUE(game.IsVisible("SeasonalStoreSaleButton")) << "shown ahead of its level, and locked";
        EXPECT_EQ(game.IsVisible("SeasonalStoreSaleButton/UnlockContainer"), level < MINIMUM_LEVEL) << level;
    }
}

} // namespace
} // namespace rummage
