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

#include <algorithm>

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

/// How many weeks ahead a slot's next sale is looked for, past the weeks that a configured window takes.
constexpr int WEEKS_LOOKED_AHEAD = 53;

/// The first start of a slot after `now` at which a sale of a slot does start. A switched-off slot never starts, a
/// configured sale that fits hides every slot while its window lasts, and a slot whose sale outlasts its round never
/// fits; none within the weeks looked ahead.
std::optional<DateTime> NextSlotSale(const Manager& sale, const GeneralStoreSalePreDefinedEntry& entry, DateTime now)
{
    if (!entry.enabled)
        return {};
    DateTime start = entry.GetStartTime(now, GeneralStoreSalePreDefinedEntry::ERelativeToTimePoint::AFTER);
    for (int week = 0; week < WEEKS_LOOKED_AHEAD; ++week, start = start.AddDays(7)) {
        if (!Manager::TryGetConfigSale(start))
            return sale.TryGetPreDefined(start) ? std::optional(start) : std::nullopt;
    }
    return {};
}

/// Whether a season's bonus, which the store gives in place of the sale's, goes on past `end`. The sale's end then
/// changes nothing in the store, whose header and the sale's popup count down to the season's end instead.
bool SeasonOutlasts(DateTime end)
{
    const SeasonalStoreSaleManager* seasons = SeasonalStoreSaleManager::existing();
    return seasons && seasons->isEnabled()
        && std::ranges::any_of(seasons->sales(), [end](const SeasonalStoreSaleProperties& season) {
               return season.startTime <= end && end < season.endTime;
           });
}

/// The next start of a slot's sale, and the last hour of the player's running sale: one whose purchases are limited
/// has a reminder of its own. Neither speaks of an end that a season's bonus hides.
std::vector<PlannedNotification> PlanNotifications(const Manager& sale)
{
    if (!sale.initialized() || !sale.isUnlocked() || !Clock::isReady())
        return {};
    const DateTime now = Clock::utcNow();
    const auto start = [&sale, now](const GeneralStoreSalePreDefinedEntry& entry) {
        return NextSlotSale(sale, entry, now).value_or(DateTime::MIN);
    };
    std::optional<DateTime> end;
    if (sale.IsActive() && !SeasonOutlasts(Manager::currentSaleEndTime()))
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
