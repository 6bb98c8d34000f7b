/*
 * Lets a video through at once when the configuration or an earlier consent allows it, and
 * otherwise shows the popup that fits the player and decides afresh once it has closed. A
 * coroutine watches for the popup to vanish, as a second way to an answer.
 */
#include "ads/consent/VideoConsentGate.h"

#include "ads/AdvertisingManager.h"
#include "ads/consent/CMPManager.h"
#include "ads/consent/TargetedAdsPopup.h"
#include "app/windows/PopupManager.h"
#include "config/Config.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace rummage {
namespace {

bool HasOwnConsent(bool exemptsBrazil)
{
    const AdvertisingManager& ads = AdvertisingManager::instance();
    return ads.consent() == AdvertisingConsent::GRANTED || (exemptsBrazil && ads.isBrasilUser());
}

/// PopupManager::Close hides a popup without telling its callback, which would leave the offer waiting for ever.
Coroutine RefuseOnceGone(std::string popup, Callback<bool> answer)
{
    // The name is held by value, since the coroutine runs on after its caller has returned.
    co_await WaitUntil([&] { return std::ranges::count(PopupManager::instance().stack().names(), popup) == 0; });
    answer(false);
}

} // namespace

void PassVideoConsentGate(bool exemptsBrazil, const Callback<bool>& done)
{
    CMPManager& platform = CMPManager::instance();
    // The source of consent is fixed here, but the consent itself is read at each call, so the
    // same test serves before and after the popup.
    const auto hasConsent = [&platform, exemptsBrazil, isCMPUser = platform.isCMPUser()] {
        return isCMPUser ? platform.IsFullConsent() : HasOwnConsent(exemptsBrazil);
    };
    if (Config::instance().GetValue("ads.rewardedVideo.showToDeclinedTargetedAdsUsers", false) || hasConsent())
        return done(true);

    // Both ways share one callback through the pointer. The first takes it out and calls it; the
    // later one finds it empty.
    const auto answerOnce
        = [pending = std::make_shared<Callback<bool>>(done)](bool passed) { std::exchange(*pending, {})(passed); };
    const Popup::ClosedCallback closed{platform, [=] { answerOnce(hasConsent()); }};
    PopupManager& popups = PopupManager::instance();
    if (platform.isCMPUser())
        platform.ShowRewardedVideoCMPPopup(closed);
    else
        popups.Show("targetedAdsRewardedVideo", closed, {{"mode", TargetedAdsPopup::Mode::REWARDED_VIDEO}});
    // Started after the popup is shown, because the current name must be that of the popup to
    // watch.
    platform.StartCoroutine(RefuseOnceGone(popups.currentPopupName(), {platform, answerOnce}));
}

} // namespace rummage
