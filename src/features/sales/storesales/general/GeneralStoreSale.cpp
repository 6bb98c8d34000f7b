#include "features/sales/storesales/general/GeneralStoreSale.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/storesales/general/CoinSaleButton.h"
#include "features/sales/storesales/general/GeneralStoreSaleManager.h"
#include "features/sales/storesales/general/GeneralStoreSalePopup.h"
#include "features/sales/storesales/seasonal/SeasonalStoreSaleManager.h"
#include "home/HomeHooks.h"
#include "home/notifications/NotificationHooks.h"
#include "level/LevelHooks.h"
#include "profile/Profile.h"
#include "store/StoreHooks.h"

namespace rummage {
namespace {

using Manager = GeneralStoreSaleManager;

bool AnnounceIfDue(Manager& sale)
{
    if (!sale.HandleSalePopup())
        return false;
    PopupManager::instance().Show("generalStoreSalePopup");
    return true;
}

std::optional<StoreSaleBadge> TabBadge(Manager& sale)
{
    return sale.IsActive() ? std::optional(StoreSaleBadge()) : std::nullopt;
}

std::optional<CoinSale::Limit> PurchaseLimit()
{
    const auto limit = Manager::purchaseLimit();
    if (!limit)
        return {};
    return CoinSale::Limit{Profile::instance().generalStoreSale().purchasesLimit, *limit};
}

/// The next start of any slot that is switched on, and the last hour of the player's running sale: one whose
/// purchases are limited has a reminder of its own.
std::vector<PlannedNotification> PlanNotifications(const Manager& sale)
{
    if (!sale.initialized() || !sale.isUnlocked() || !Clock::isReady())
        return {};
    using Entry = GeneralStoreSalePreDefinedEntry;
    const DateTime now = Clock::utcNow();
    // A slot that is switched off never starts.
    const auto start = [now](const Entry& entry) {
        return entry.enabled ? entry.GetStartTime(now, Entry::ERelativeToTimePoint::AFTER) : DateTime::MIN;
    };
    std::optional<DateTime> end;
    if (sale.IsActive())
        end = Manager::currentSaleEndTime();
    using enum LocalNotificationId;
    return PlanWindows({GeneralStoreSaleStarted, Manager::purchaseLimit() ? LimitedSaleEnd : GeneralStoreSaleAboutToEnd,
                           SALE_LAST_CALL_LEAD},
        now, EarliestStart(sale.preDefinedEvents(), start, now), end);
}

} // namespace

class GeneralStoreSaleButton : public CoinSaleButton {
public:
    int unlockLevel() const override { return Manager::instance().unlockLevel(); }

    void Init() override
    {
        CoinSaleButton::Init();
        Manager::instance().OnStatusChanged.Subscribe(this, [this] { OnSaleChanged(); });
        SeasonalStoreSaleManager::instance().OnStatusChanged.Subscribe(this, [this] { OnSaleChanged(); });
    }

private:
    Status status() const override
    {
        if (Manager::instance().status() == Manager::Status::OFFLINE)
            return Status::OFFLINE;
        const bool applies = Manager::instance().IsActive() && !SeasonalStoreSaleManager::instance().IsActive();
        return applies ? Status::ACTIVE : Status::HIDDEN;
    }
    std::optional<TimeSpan> countdown() const override { return Manager::instance().timeRemaining(); }
};

void InstallGeneralStoreSale(Scene& scene)
{
    Components::Register<GeneralStoreSaleButton, GeneralStoreSalePopup, FlashSaleGeneralStoreSalePopup>();

    auto& sale = scene.AddManager<Manager>();
    LevelHooks::unlocks.Fill("generalStoreSale", sale, &Manager::TryToUnlock);
    HomeHooks::buttons.Fill("generalStoreSale", {"GeneralStoreSaleButton", PLACEMENT::RIGHT, "GENERAL_STORE_SALE"});
    HomeHooks::pendingPopups.Fill("generalStoreSale", sale, &Manager::IsGoingToShowSalePopup);
    HomeHooks::autoPopups.Fill("generalStoreSale", sale, AnnounceIfDue);
    HomeHooks::storeSales.Fill("generalStoreSale", sale, TabBadge);
    StoreHooks::coinSales.Fill("generalStoreSale",
        {.contextKey = "isGeneralSaleActive",
            .isActive = [&sale] { return sale.IsActive(); },
            .percentMoreCoins = Manager::currentSalePercentMoreCoins,
            .calculatedCoinsAmount = Manager::GetCalculatedCoinsAmount,
            .timeRemaining = [&sale] { return sale.timeRemaining(); },
            .analytics = [&sale] { return sale.analytics(); },
            .purchaseLimit = PurchaseLimit,
            .onPurchased = [&sale] { sale.OnPurchase(); }});
    NotificationHooks::sources.Fill("generalStoreSale", {.plan = [&sale] { return PlanNotifications(sale); }});
}

} // namespace rummage
