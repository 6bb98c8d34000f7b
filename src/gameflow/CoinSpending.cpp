/*
 * Gathers, afresh on each call, the parameters that coin spending reports share; the caller
 * supplies just the name, the rest is read from the profile, the clock and the current screen.
 */
#include "gameflow/CoinSpending.h"

#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileWebShop.h"

namespace rummage {

Json GetSpendingParameters(std::string_view transactionName)
{
    Profile& profile = Profile::instance();
    // LTV adds two totals kept apart: 4 and 6 give 10.
    return Json::Object({
        {"transactionName", transactionName},
        {"transactionType", "SPEND"},
        {"transactionSource", ScreenManager::instance().currentScreenName()},
        {"randomGroupIdentifier", profile.segmentation().randomGroupIdentifier},
        {"isConnected", Clock::isReady()},
        {"LTV", profile.previousPurchases().ltv() + profile.webShop().ltv()},
    });
}

} // namespace rummage
