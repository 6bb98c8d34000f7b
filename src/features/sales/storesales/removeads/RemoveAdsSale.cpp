/*
 * Installs the remove-ads sale by registering its button, adding its manager to the scene and
 * filling the hooks through which the store, the home screen and the notifications reach it. The
 * rule for the plain offer's button is hooked up here too, as it depends on whether this sale is
 * running.
 */
#include "features/sales/storesales/removeads/RemoveAdsSale.h"

#include "base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/storesales/recurring/RecurringSaleWidgets.h"
#include "features/sales/storesales/removeads/RemoveAdsManager.h"
#include "features/sales/storesales/removeads/RemoveAdsSaleManager.h"
#include "home/notifications/NotificationHooks.h"
#include "store/StoreHooks.h"

namespace rummage {
namespace {

constexpr RecurringSaleNames NAMES{.slot = "removeAdsSale",
    .button = {"RemoveAdsSaleButton", PLACEMENT::RIGHT, "REMOVE_ADS_SALE"},
    .overlay = "RemoveAdsSaleOverlay",
    .banner = "RemoveAdsSaleBanner",
    .page = "remove ads",
    .reviveType = "BannerRemoveAdsSale"};

bool IsRemoveAdsProduct(const std::string& productId)
{
    // The plain product counts as well, so the store's offer below answers for both and gives them
    // the same purchase context.
    return productId == RemoveAdsSaleManager::PRODUCT_ID || productId == RemoveAdsManager::PRODUCT_ID;
}

std::vector<PlannedNotification> PlanLastHour(const RemoveAdsSaleManager& sale)
{
    // Without a running window and a ready clock there is no end to count back from.
    if (!sale.initialized() || !sale.IsActive() || !Clock::isReady())
        return {};
    // The delay is counted from now: with 48 hours left, the notification is due in 47.
    return {{LocalNotificationId::removeAdsSaleEnd, sale.endTime() - Clock::utcNow() - TimeSpan::FromHours(1)}};
}

} // namespace

class RemoveAdsSaleButton : public RecurringSaleButton {
public:
    RemoveAdsSaleButton() : RecurringSaleButton(RemoveAdsSaleManager::instance(), NAMES.overlay) { }
};

void InstallRemoveAdsSale(Scene& scene)
{
    Components::Register<RemoveAdsSaleButton>();

    auto& sale = scene.AddManager<RemoveAdsSaleManager>();
    FillRecurringSaleSlots(sale, NAMES);
    StoreHooks::offers.Fill(NAMES.slot,
        {.sells = IsRemoveAdsProduct,
            .context = [&sale] { return sale.AsEngineAnalytics(); },
            .tileProduct = [](const std::string& layoutProductId) -> std::optional<std::string> {
                if (layoutProductId != RemoveAdsSaleManager::PRODUCT_ID)
                    return std::nullopt;
                // The sale has a single product, so its tile sells the very id that it was laid
                // out with.
                return RemoveAdsSaleManager::PRODUCT_ID;
            }});
    StoreHooks::showsNoAdsButton.Fill(RemoveAdsManager::ShouldShowMapButton);
    NotificationHooks::sources.Fill(NAMES.slot, {.plan = [&sale] { return PlanLastHour(sale); }});
}

} // namespace rummage
