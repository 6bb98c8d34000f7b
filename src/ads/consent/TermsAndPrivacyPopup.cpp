/*
 * Sends each button to its popup or legal page, and closes on a button it does not know. The
 * deletion button shows only where the configuration enables it, and is off by default.
 */
#include "ads/consent/TermsAndPrivacyPopup.h"

#include "ads/AdvertisingManager.h"
#include "app/windows/PopupManager.h"
#include "backend/Legal.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"

namespace rummage {

void TermsAndPrivacyPopup::OnShow(const Params&)
{
    Bind("DeleteAccountButton")->setActive(Config::instance().GetValue("deleteAccount.enabled", false));
}

void TermsAndPrivacyPopup::OnButtonClicked(const std::string& button)
{
    if (button == "DeleteAccountButton") {
        PopupManager::instance().Show(Clock::isReady() ? "deleteAccountWarning" : "deleteAccountConnection");
    } else if (button == "PrivacyButton" || button == "TermsButton") {
        // Set before the page opens, so that coming back from it to the game does not bring up an
        // interstitial.
        AdvertisingManager::instance().setShowInterstitialOnResume(false);
        const auto open = button == "TermsButton" ? Legal::OpenTermsOfService : Legal::OpenPrivacyPolicy;
        open(Profile::instance().segmentation().countryCode);
    } else {
        Close(true);
    }
}

} // namespace rummage
