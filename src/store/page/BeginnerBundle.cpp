/*
 * Reads from the profile whether the bundle has been bought, and builds a purchase context whose
 * analytics name the bundle and the screen current at the call.
 */
#include "store/page/BeginnerBundle.h"

#include "app/windows/ScreenManager.h"
#include "profile/Profile.h"
#include "profile/purchases/ProfilePurchases.h"

namespace rummage::BeginnerBundle {

bool wasPurchased()
{
    return Profile::instance().previousPurchases().WasPurchased(ProductID::BEGINNER_BUNDLE);
}

PurchaseContext Analytic()
{
    return Json::Object({{"analytics",
        Json::Object({{"uiName", ProductID::BEGINNER_BUNDLE},
            {"transactionSource", ScreenManager::instance().currentScreenName()}})}});
}

} // namespace rummage::BeginnerBundle
