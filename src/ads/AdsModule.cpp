/*
 * Sets up advertising and consent for a scene: it registers the components that templates can use,
 * then adds the managers, with the ad plugin and the consent service ahead of the two managers
 * that are handed them.
 */
#include "ads/AdsModule.h"

#include "ads/AdvertisingManager.h"
#include "ads/BannerAdSpacer.h"
#include "ads/StoreRVManager.h"
#include "ads/consent/CMPManager.h"
#include "ads/consent/CMPPopup.h"
#include "ads/consent/ConsentByCountry.h"
#include "ads/consent/LegalLinks.h"
#include "ads/consent/TargetedAdsPopup.h"
#include "ads/consent/TermsAndPrivacyPopup.h"
#include "ads/library/ThreadDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "platform/ads/TestAds.h"
#include "platform/ads/TestConsentService.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"

namespace rummage {

void InstallAds(Scene& scene)
{
    Components::Register<BannerAdSpacer, CMPPopup, LegalLinks, TargetedAdsPopup, TermsAndPrivacyPopup>();

    scene.AddManager<ThreadDispatcher>();
    AdPlugin& plugin = scene.AddManager<TestAds>();
    // The country is looked up when the service calls the function, not while the scene is being
    // set up, so it follows the profile's segmentation at that moment.
    ConsentService& consentService = scene.AddManager<TestConsentService>(
        [] { return ConsentByCountry::IsGdprCountry(Profile::instance().segmentation().countryCode); });
    scene.AddManager<CMPManager>(consentService);
    scene.AddManager<AdvertisingManager>(plugin);
    scene.AddManager<StoreRVManager>();
}

} // namespace rummage
