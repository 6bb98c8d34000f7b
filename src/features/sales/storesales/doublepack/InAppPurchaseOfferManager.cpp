/*
 * Decides from the config, the ads state and the player's level whether the double pack is
 * offered. The automatic popup and the home button have separate conditions; only the popup
 * depends on the level interval and on m_popupShownLevel, which is held in memory alone.
 */
#include "features/sales/storesales/doublepack/InAppPurchaseOfferManager.h"

#include "ads/AdvertisingManager.h"
#include "app/windows/PopupManager.h"
#include "backend/FeatureManagerBase.h"
#include "config/Config.h"
#include "features/sales/storesales/removeads/RemoveAdsSaleManager.h"
#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "store/StoreManager.h"

namespace rummage {

int InAppPurchaseOfferManager::buttonUnlockLevel()
{
    return Config::instance().GetValue("inAppPurchaseOffer.buttonMinimumLevel", 0);
}

bool InAppPurchaseOfferManager::IsMapButtonAvailable()
{
    // The store refuses the pack to whoever sees no ads, payers included.
    return Config::instance().GetValue("inAppPurchaseOffer.showMapButton", false)
        && FeatureManagerBase::HasReachedLevel(buttonUnlockLevel()) && AdvertisingManager::instance().adsEnabled()
        && StoreManager::CanPurchase(PRODUCT_ID) && !RemoveAdsSaleManager::instance().IsActive();
}

bool InAppPurchaseOfferManager::IsGoingToShowPopup() const
{
    const Config& config = Config::instance();
    if (!config.GetValue("inAppPurchaseOffer.autoOpenPopup", false) || !AdvertisingManager::instance().adsEnabled())
        return false;
    const int level = Profile::instance().progress().savedLevel;
    // The saved level is one behind the level that the config counts. With a minimum of 10 and an
    // interval of 5, saved level 9 gives 0 and is due, 12 gives 3 and is not, 14 gives 5 and is
    // due. An interval of 0 leaves just the minimum level itself.
    const int64_t levelsSince = int64_t{level} + 1 - config.GetValue("inAppPurchaseOffer.popupMinimumLevel", 0);
    const int interval = config.GetValue("inAppPurchaseOffer.levelInterval", 0);
    const bool isOnInterval = levelsSince == 0 || (levelsSince > 0 && interval != 0 && levelsSince % interval == 0);
    return isOnInterval && StoreManager::CanPurchase(PRODUCT_ID) && m_popupShownLevel != level;
}

bool InAppPurchaseOfferManager::HandleOffer()
{
    if (!IsGoingToShowPopup())
        return false;
    // From here on IsGoingToShowPopup answers false until the saved level changes.
    m_popupShownLevel = Profile::instance().progress().savedLevel;
    return true;
}

void InAppPurchaseOfferManager::ShowPopup()
{
    PopupManager::instance().Show("inAppPurchaseOffer", {&HomePanel::instance(), &HomePanel::RefreshButtons});
}

} // namespace rummage
