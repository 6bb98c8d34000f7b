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

struct Sale {
    std::string name;
    /// The first level, as the player sees it, at which it is unlocked.
    int firstLevel;
    std::function<bool()> isUnlocked;
};

const Sale SALES[] = {
    {"removeAdsSale", MINIMUM_LEVEL,
        [] { return RemoveAdsSaleManager::instance().status() != RecurringSaleManager::Status::LOCKED; }},
    {"inactivePayersSale", MINIMUM_LEVEL,
        [] { return InactivePayersSaleManager::instance().status() != RecurringSaleManager::Status::LOCKED; }},
    {"generalStoreSale", MINIMUM_LEVEL,
        [] { return GeneralStoreSaleManager::instance().status() != GeneralStoreSaleManager::Status::LOCKED; }},
    {"flashSale", MINIMUM_LEVEL,
        [] { return FlashSaleManager::instance().state() != FlashSaleManager::State::LOCKED; }},
    // Its bonus is for everyone; the level locks only its button.
    {"seasonalStoreSale", MINIMUM_LEVEL, [] { return SeasonalStoreSaleManager::instance().isUnlocked(); }},
    // Its level counts from 0.
    {"unlimitedLivesSale", MINIMUM_LEVEL + 1,
        [] { return UnlimitedLivesSaleManager::instance().status() != UnlimitedLivesSaleManager::Status::LOCKED; }},
    {"segmentedSale", MINIMUM_LEVEL, [] { return SegmentedSaleManager::instance().IsActive(); }},
};

DriverOptions PlayerOnLevel(int level)
{
    Json config = Json::Object({{"seasonalStoreSale.enabled", true}});
    for (const Sale& sale : SALES)
        config.Set(sale.name + ".minimumLevel", MINIMUM_LEVEL);
    const Json segmented = SegmentedSaleWith("s", Json::Object({{"minimumLevel", MINIMUM_LEVEL}}));
    return {
        .profile = PlayerAtLevel(level), .config = config, .remote = RemoteSegmentedSales(Json::Array({segmented}))};
}

void ExpectUnlockedOnlyFromTheirFirstLevel(int level)
{
    for (const Sale& sale : SALES)
        EXPECT_EQ(sale.isUnlocked(), level >= sale.firstLevel) << sale.name << " on level " << level;
}

TEST(StoreSales, EachUnlocksAtItsOwnFirstLevel)
{
    for (const int level : {MINIMUM_LEVEL, MINIMUM_LEVEL + 1}) {
        Driver game(PlayerOnLevel(level));
        game.Home();
        game.Wait(1);
        ExpectUnlockedOnlyFromTheirFirstLevel(level);
    }
}

TEST(StoreSales, EachIsUnlockedByTheWinThatReachesItsFirstLevel)
{
    Driver game(PlayerOnLevel(MINIMUM_LEVEL - 1));
    game.Home();
    game.Wait(1);
    ExpectUnlockedOnlyFromTheirFirstLevel(MINIMUM_LEVEL - 1);
    for (const int level : {MINIMUM_LEVEL, MINIMUM_LEVEL + 1}) {
        game.Play();
        game.Win();
        game.Home();
        game.Wait(1);
        ExpectUnlockedOnlyFromTheirFirstLevel(level);
    }
}

} // namespace
} // namespace rummage
