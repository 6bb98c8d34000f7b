/*
 * Puts the seasonal store sale on the home screen, in the store and among the notifications. The
 * install function adds the manager and fills the hooks, whose callbacks read the manager when
 * they are called, so a change of season needs no new registration. The look of the button, of the
 * tab badge and of the store popup comes from the current season's entry.
 */
#include "features/sales/storesales/seasonal/SeasonalStoreSale.h"

#include "base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/storesales/general/CoinSaleButton.h"
#include "features/sales/storesales/seasonal/SeasonalStoreSaleManager.h"
#include "home/HomeHooks.h"
#include "home/notifications/NotificationHooks.h"
#include "level/LevelHooks.h"
#include "store/StoreHooks.h"

namespace rummage {
namespace {

using Manager = SeasonalStoreSaleManager;

std::optional<StoreSaleBadge> TabBadge(Manager& sale)
{
    if (!sale.IsActive())
        return {};
    // The manager turns ACTIVE only with a season chosen, which is why currentSale() is used here
    // without a test.
    return StoreSaleBadge{sale.currentSale()->bottomBarButtonPath, sale.currentSale()->bottomBarIconPath};
}

/// The next season's start, and the last call of the running one.
std::vector<PlannedNotification> PlanSeasons(const Manager& sale)
{
    // A player who hasn't unlocked the sale is told of no season, and without the clock there is
    // no moment to plan from.
    if (!sale.initialized() || !sale.isUnlocked() || !Clock::isReady())
        return {};
    const DateTime now = Clock::utcNow();
    std::optional<DateTime> end;
    // The end stays empty between seasons, when there is no last call to plan.
    if (sale.IsActive() && sale.currentSale())
        end = sale.currentSale()->endTime;
    return PlanWindows(
        {LocalNotificationId::SeasonalStoreSaleStarted, LocalNotificationId::SeasonalStoreSaleAboutToEnd}, now,
        EarliestStart(sale.sales(), &SeasonalStoreSaleProperties::startTime, now), end);
}

} // namespace

class SeasonalStoreSaleButton : public CoinSaleButton {
public:
    int unlockLevel() const override { return Manager::instance().buttonUnlockLevel(); }

    void Init() override
    {
        CoinSaleButton::Init();
        Manager::instance().OnStatusChanged.Subscribe(this, [this] { OnSaleChanged(); });
    }

    void RefreshOnShow() override
    {
        // The forced refresh comes before the redraw, because status() and visualPath() only read
        // what the manager holds.
        Manager::instance().RefreshStatus(true);
        Refresh();
    }

private:
    Status status() const override
    {
        // OFFLINE is kept apart from the other inactive statuses, which hide the button.
        if (Manager::instance().status() == Manager::Status::OFFLINE)
            return Status::OFFLINE;
        return Manager::instance().IsActive() ? Status::ACTIVE : Status::HIDDEN;
    }
    std::optional<TimeSpan> countdown() const override { return Manager::instance().timeRemaining(); }
    std::string visualPath() const override
    {
        const SeasonalStoreSaleProperties* season = Manager::instance().currentSale();
        // Between seasons there is no entry to take a look from, hence the empty path.
        return season ? season->buttonPath : "";
    }
};

void InstallSeasonalStoreSale(Scene& scene)
{
    Components::Register<SeasonalStoreSaleButton>();

    auto& sale = scene.AddManager<Manager>();
    LevelHooks::unlocks.Fill("seasonalStoreSale", sale, &Manager::TryToUnlock);
    HomeHooks::buttons.Fill("seasonalStoreSale", {"SeasonalStoreSaleButton", PLACEMENT::RIGHT, "SEASONAL_STORE_SALE"});
    HomeHooks::storeSales.Fill("seasonalStoreSale", sale, TabBadge);
    // The two coin functions are static and go in as they are, while the rest need the manager and
    // capture it. The popup name is read from the current season without a test, so it may be
    // asked for only while the sale is active.
    StoreHooks::coinSales.Fill("seasonalStoreSale",
        {.contextKey = "isSeasonalStoreSaleActive",
            .isActive = [&sale] { return sale.IsActive(); },
            .percentMoreCoins = Manager::percentMoreCoins,
            .calculatedCoinsAmount = Manager::GetCalculatedCoinsAmount,
            .timeRemaining = [&sale] { return sale.timeRemaining(); },
            .analytics = [&sale] { return sale.analytics(); },
            .storePopupName = [&sale] { return sale.currentSale()->storePopupName; }});
    NotificationHooks::sources.Fill("seasonalStoreSale", {.plan = [&sale] { return PlanSeasons(sale); }});
}

} // namespace rummage
