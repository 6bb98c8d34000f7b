#include "ads/consent/VideoConsentGate.h"

#include "ads/AdvertisingManager.h"
#include "ads/consent/CMPManager.h"
#include "ads/consent/TargetedAdsPopup.h"
#include "app/windows/PopupManager.h"
#include "config/Config.h"

namespace rummage {
namespace {

bool HasOwnConsent(bool exemptsBrazil)
{
    const AdvertisingManager& ads = AdvertisingManager::instance();
    return ads.consent() == AdvertisingConsent::GRANTED || (exemptsBrazil && ads.isBrasilUser());
}

} // namespace

void PassVideoConsentGate(bool exemptsBrazil, const Callback<bool>& done)
{
    CMPManager& platform = CMPManager::instance();
    if (Config::instance().GetValue("ads.rewardedVideo.showToDeclinedTargetedAdsUsers", false)
        || (platform.isCMPUser() ? platform.IsFullConsent() : HasOwnConsent(exemptsBrazil))) {
        done(true);
    } else if (platform.isCMPUser()) {
        platform.ShowRewardedVideoCMPPopup({platform, [done] { done(CMPManager::instance().IsFullConsent()); }});
    } else {
        PopupManager::instance().Show("targetedAdsRewardedVideo",
            {platform, [done, exemptsBrazil] { done(HasOwnConsent(exemptsBrazil)); }},
            {{"mode", TargetedAdsPopup::Mode::REWARDED_VIDEO}});
    }
}

} // namespace rummage
