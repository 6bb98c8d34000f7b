/*
 * Builds the advertising page from rows that read the ad manager, the profile and the consent
 * manager through functions, so a refreshed row shows current state. Changes to the removal flag
 * and the cooldown dates go into the profile and are saved at once, while the banner and ad
 * buttons call the ad manager directly. Showing an ad takes two steps: the button subscribes the
 * page to a static event of the manager and starts the ad, then the handler unsubscribes and
 * reports the outcome in a toast.
 */
#include "tools/debugmenu/pages/DebugAdvertisingPopup.h"

#include "ads/AdvertisingManager.h"
#include "ads/consent/CMPManager.h"
#include "app/TimeUtils.h"
#include "backend/OnlineTimeManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/economy/ProfileAdvertisement.h"
#include "profile/purchases/ProfilePurchases.h"
#include "store/StoreProduct.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"

namespace rummage {
namespace {

constexpr const char* VALIDATION_TOAST
    = "Shows GUI from AppLovin with information regarding the integration, network adapters and SDK versions";

AdvertisingManager& Ads()
{
    return AdvertisingManager::instance();
}

// Hands out a reference into the profile, so a write through it changes the player's data in
// memory and still needs Profile::Save to be kept.
ProfileAdvertisement& Saved()
{
    return Profile::instance().advertisement();
}

std::string TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

/// What is left until `until`, by the game's clock; the zero span once it has passed.
std::string TimeLeft(DateTime until)
{
    // The clock is read once so that the comparison and the subtraction agree. With five seconds
    // left the span is five seconds; at the exact moment of expiry, or later, it is zero and never
    // negative.
    const DateTime now = OnlineTimeManager::instance().now();
    return TimeUtils::FormatTimeSpanLong(until > now ? until - now : TimeSpan::ZERO);
}

/// A reset of one advertising date, saved at once.
std::function<void()> Unset(DateTime ProfileAdvertisement::*date)
{
    // The lambda copies the member pointer, so it can outlive this call, and it looks the profile
    // up when it runs and not when the row is built.
    return [date] {
        Saved().*date = DateTime();
        Profile::Save();
    };
}

} // namespace

void DebugAdvertisingPopup::SetAdsRemoved(bool removed)
{
    // The purchases go whichever way the switch is turned, so after switching on, the profile
    // holds the flag with no such purchase behind it. Matching is by prefix, so an identifier that
    // continues after one of these names is erased too.
    std::erase_if(Profile::instance().previousPurchases().purchases, [](const ProfilePurchases::Purchase& purchase) {
        return purchase.product.starts_with(ProductID::REMOVE_ADS)
            || purchase.product.starts_with(ProductID::DOUBLE_PACK);
    });
    Profile::instance().player().adsRemoved = removed;
    Profile::Save();
    // The banner is changed last, after the new flag is stored, so code reached from here that
    // looks at the flag finds the new value.
    if (removed)
        Ads().HideBanner();
    else
        Ads().ShowBanner();
}

void DebugAdvertisingPopup::CreateControls(Object& parent)
{
    DebugToggleSwitchControl::Create(
        parent, "Remove Ads", [] { return Profile::instance().player().adsRemoved; }, SetAdsRemoved, true, true);
    DebugSpacerControl::Create(parent);
    CreateAdRows(parent);
    CreateCooldownRows(parent);
    CreateConsentRows(parent);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Validate SDK Integration",
        [this] {
            ShowToast(VALIDATION_TOAST);
            AdvertisingManager::ValidateIntegration();
        },
        true, true);
}

void DebugAdvertisingPopup::CreateAdRows(Object& parent)
{
    // Unlike the switch above, this one leaves the removal flag and the stored purchases alone.
    DebugToggleSwitchControl::Create(
        parent, "Banner Ad", [] { return Ads().bannerShowing(); },
        [](bool isOn) { isOn ? Ads().ShowBanner() : Ads().HideBanner(); }, true);
    DebugButtonControl::Create(parent, "Show Interstitial Ad",
        [this] {
            // Subscribing comes before showing, so an event raised during the call still reaches
            // the page. It is done on the press and not when the page is built, so that ads shown
            // before this button is used raise no toast here.
            AdvertisingManager::OnInterstitialShown.Subscribe(this, &DebugAdvertisingPopup::OnInterstitialShown);
            Ads().ShowInterstitial();
        },
        {.isEnabled = [] { return Ads().CanShowInterstitial(true); }});
    // The button is enabled by the same false argument that ShowRewardedVideo receives, so the
    // check and the request have to be changed together.
    DebugButtonControl::Create(parent, "Show Rewarded Video Ad",
        [this] {
            AdvertisingManager::OnRewardedVideoDismissedEvent.Subscribe(
                this, &DebugAdvertisingPopup::OnRewardedVideoDismissedEvent);
            Ads().ShowRewardedVideo(false);
        },
        {.isEnabled = [] { return Ads().CanShowRewardedVideo(false); }});
    DebugButtonControl::Create(
        parent, "Reset Store RV Cooldown",
        [this] {
            // Unset only makes the function; the trailing parentheses run it at once, so the date
            // is cleared and saved before the toast appears.
            Unset (&ProfileAdvertisement::lastStoreRVShown)();
            ShowToast("Store RV Cooldown was reset");
        },
        false, true);
}

void DebugAdvertisingPopup::CreateCooldownRows(Object& parent)
{
    const std::pair<const char*, DateTime ProfileAdvertisement::*> cooldowns[]
        = {{"Dont Show Ads Time Teft", &ProfileAdvertisement::dontShowAdsUntil},
            {"Override Cooldown Time Teft", &ProfileAdvertisement::overrideAdsCooldownUntil}};
    // The lambdas take the member pointer by value, because the table is local and is gone by the
    // time a row is refreshed or pressed.
    for (const auto& [header, date] : cooldowns) {
        DebugSpacerControl::Create(parent);
        DebugHeaderControl::Create(parent, header);
        DebugLabelControl::Create(
            parent, "", [date] { return TimeLeft(Saved().*date); }, true);
        DebugButtonControl::Create(parent, "Reset", Unset(date), false, true);
    }
}

void DebugAdvertisingPopup::CreateConsentRows(Object& parent)
{
    DebugSpacerControl::Create(parent);
    DebugLabelControl::Create(
        parent, "Is CMP Active", [] { return TrueOrFalse(CMPManager::isEnabled()); }, true);
    DebugLabelControl::Create(parent, "Consent Status", [] { return CMPManager::instance().GetCurrentStatusString(); });
    DebugLabelControl::Create(
        parent, "Consent String", [] { return CMPManager::instance().GetConsentStringFromSharedPreferences(); });
    DebugLabelControl::Create(
        parent, "Is Full Consent", [] { return TrueOrFalse(CMPManager::instance().IsFullConsent()); });
    // This value comes from the ad manager, while the rows above ask the consent platform, so the
    // two can be compared on one page.
    DebugLabelControl::Create(parent, "Targeting Ads Consent", [] { return EnumName(Ads().consent()); });
    DebugButtonControl::Create(
        parent, "Reset Consent Status", [] { CMPManager::instance().Reset(); }, false, true);
}

void DebugAdvertisingPopup::OnInterstitialShown()
{
    // Unsubscribing first makes the subscription last for one ad; the next press subscribes again.
    AdvertisingManager::OnInterstitialShown.Unsubscribe(this);
    ShowToast("Interstitial ad closed");
}

void DebugAdvertisingPopup::OnRewardedVideoDismissedEvent(bool completed)
{
    AdvertisingManager::OnRewardedVideoDismissedEvent.Unsubscribe(this);
    ShowToast(completed ? "Rewarded video completed" : "Rewarded video skipped");
}

} // namespace rummage
