/*
 * Wires the store into a scene: InstallStore registers the components, adds the managers and
 * connects their events, then instantiates the overlays. Successful purchases are passed on to
 * segmentation and, once loading has ended, to the cloud save. A store page that closes without a
 * purchase arms the web shop's popup for the screen it was opened from.
 */
#include "store/StoreModule.h"

#include "analytics/AnalyticsHooks.h"
#include "app/SplashEvents.h"
#include "backend/cloud/SaveProgressManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "platform/store/TestStore.h"
#include "segmentation/SegmentationManager.h"
#include "store/StoreManager.h"
#include "store/page/StoreContent.h"
#include "store/page/StorePanel.h"
#include "store/page/StorePopup.h"
#include "store/page/StorePopupElement.h"
#include "store/page/StoreRVBundle.h"
#include "store/points/PlayPointsManager.h"
#include "store/points/PlayPointsPopup.h"
#include "store/purchases/PurchaseFeedbackPopup.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"
#include "store/vip/VIPManager.h"
#include "store/vip/VIPPopups.h"
#include "store/webshop/WebShopIntroPopup.h"
#include "store/webshop/WebShopManager.h"
#include "store/webshop/WebShopRedirectOverlay.h"
#include "store/webshop/WebShopStoreElement.h"

namespace rummage {
namespace {

void InstallPurchases(Scene& scene)
{
    // The purchasing service is added first, as the argument, because StoreManager keeps a
    // reference to it.
    StoreManager& store = scene.AddManager<StoreManager>(scene.AddManager<TestStore>());
    scene.AddManager<PurchaseHelper>();
    scene.AddManager<PlayPointsManager>();

    StoreManager::OnPurchaseComplete.Subscribe(&store, [](bool success, const StoreProduct& product, const Json&) {
        if (success)
            SegmentationManager::OnPurchaseComplete(product.payouts);
    });
    // The subscription itself waits for the end of loading, so a purchase that completes during
    // loading asks for no sync here.
    SplashEvents::OnLoadingEnded.Subscribe(&store, [&store] {
        StoreManager::OnPurchaseComplete.Subscribe(&store, [](bool success, const StoreProduct&, const Json&) {
            if (success)
                SaveProgressManager::instance().TrySync();
        });
    });
}

void InstallWebShop(Scene& scene)
{
    WebShopManager& webShop = scene.AddManager<WebShopManager>();
    WebShopManager::OnPurchasesCompleted.Subscribe(&webShop, SegmentationManager::OnWebShopPurchasesCompleted);
    // The page reports hasPurchased as true once a purchase has been started from it, so an
    // attempt that fails arms no trigger either.
    StoreContent::OnContentClosed.Subscribe(&webShop, [&webShop](bool hasPurchased, bool fromMain, bool fromGame) {
        if (!hasPurchased && fromMain)
            webShop.ArmPopupTrigger(WebShopManager::Trigger::MAIN_SCREEN);
        if (!hasPurchased && fromGame)
            webShop.ArmPopupTrigger(WebShopManager::Trigger::GAME_SCREEN);
    });
}

} // namespace

void InstallStore(Scene& scene)
{
    Components::Register<StoreContent, StorePanel, StorePopup, StorePopupElement, StoreRVBundle>();
    Components::Register<PlayPointsPopup, PurchaseFeedbackPopup, PurchaseLoadingOverlay, RealWorldGiftPopup,
        VIPPopup>();
    Components::Register<WebShopIntroPopup, WebShopRedirectOverlay, WebShopStoreElement>();

    InstallPurchases(scene);
    InstallWebShop(scene);
    scene.AddManager<VIPManager>();
    // A function rather than a value, so that the VIP state is read when it is called and not
    // frozen at install.
    AnalyticsHooks::parameters.Fill("vip", {{"isVIP", [] { return Json(VIPManager::isVIP()); }}});
    Templates::Instantiate("StoreOverlays", scene.root());
}

} // namespace rummage
