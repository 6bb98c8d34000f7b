#include "features/sales/offers/endless/EndlessSaleFeature.h"

#include "app/windows/PopupManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/offers/endless/CustomEndlessSaleButton.h"
#include "features/sales/offers/endless/CustomEndlessSaleManager.h"
#include "features/sales/offers/endless/CustomEndlessSalePopup.h"
#include "features/sales/offers/endless/EndlessSaleButton.h"
#include "features/sales/offers/endless/EndlessSaleManager.h"
#include "features/sales/offers/endless/EndlessSalePopup.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

constexpr std::string_view DEEP_LINK = "endless_sale";
constexpr std::string_view POPUP = "endlessSale";

bool CanOpen(const EndlessSaleManager& sale)
{
    return sale.isUnlocked() && sale.status() != EndlessSaleStatus::OFFLINE;
}

bool IsRequested(const EndlessSaleManager& sale, HomePanel& panel)
{
    return CanOpen(sale) && panel.requests().Get<std::string>("show") == DEEP_LINK;
}

bool OpenIfDue(EndlessSaleManager& sale, HomePanel&)
{
    if (!sale.HandleForceEventPopup())
        return false;
    PopupManager::instance().Show(POPUP);
    return true;
}

bool OpenCustomIfDue(CustomEndlessSaleManager& sale, HomePanel&)
{
    if (!sale.currentSale() || !sale.HandleForceEventPopup())
        return false;
    PopupManager::instance().Show(sale.currentSale()->popupName);
    return true;
}

} // namespace

void InstallEndlessSale(Scene& scene)
{
    Components::Register<EndlessSaleButton, EndlessSalePopup>();
    auto& sale = scene.AddManager<EndlessSaleManager>();
    LevelHooks::unlocks.Fill("endlessSale", sale, &EndlessSaleManager::TryToUnlock);

    HomeHooks::buttons.Fill("endlessSale", {"EndlessSaleButton", PLACEMENT::RIGHT, "ENDLESS_SALE"});
    HomeHooks::autoPopups.Fill("endlessSale", sale, OpenIfDue);
    HomeHooks::pendingPopups.Fill(
        "endlessSale", sale, [](const EndlessSaleManager& manager) { return manager.IsGoingToShowPopup(); });
    HomeHooks::pendingPopups.Fill("endlessSaleRequest", sale, IsRequested);
    HomeHooks::showRequests.Fill(
        "endlessSale", {DEEP_LINK, [&sale](HomePanel&) {
                            if (CanOpen(sale))
                                PopupManager::instance().Show(POPUP, {}, {{"seasonalID", std::string()}});
                        }});
}

void InstallCustomEndlessSale(Scene& scene)
{
    Components::Register<CustomEndlessSaleButton, CustomEndlessSalePopup>();
    auto& sale = scene.AddManager<CustomEndlessSaleManager>();
    LevelHooks::unlocks.Fill("customEndlessSale", sale, &CustomEndlessSaleManager::TryToUnlock);

    HomeHooks::buttons.Fill("customEndlessSale", {"CustomEndlessSaleButton", PLACEMENT::RIGHT, "CUSTOM_ENDLESS_SALE"});
    HomeHooks::autoPopups.Fill("customEndlessSale", sale, OpenCustomIfDue);
    HomeHooks::pendingPopups.Fill("customEndlessSale", sale,
        [](const CustomEndlessSaleManager& manager) { return manager.IsGoingToShowPopup(); });
}

} // namespace rummage
