// AdvertisingManager's banner. The screens decide when to ask for it and when to remove it.
#include "ads/AdvertisingManager.h"
#include "engine/Settings.h"

namespace rummage {
namespace {

constexpr BannerLayout LAYOUT{400, AdPlugin::BANNER_HEIGHT_IN_POINTS, BannerPosition::BOTTOM_CENTER};

} // namespace

void AdvertisingManager::CreateBannerPlacement()
{
    Placement& banner = CreatePlacement(m_bannersPlacement, AdFormat::BANNERS, Settings::BANNER_AD_UNIT_ID);
    banner.OnLoaded.Subscribe(this, [this](const std::string& provider, bool success) {
        // HideBanner may have been called while the banner was still loading. Removing it again
        // here keeps the late arrival off the screen.
        if (!m_bannerShowing)
            HideBanner();
        if (success)
            OnBannerAdLoadedEvent.Raise(provider);
    });
    banner.OnClicked.Subscribe(this, [](const std::string& provider) { OnBannerAdClickedEvent.Raise(provider); });
}

bool AdvertisingManager::CanShowBanner() const
{
    return !m_bannerShowing && adsEnabled() && HasReachedLevel("ads.banners.minimumLevel") && !isInAdFreePeriod();
}

void AdvertisingManager::ShowBanner()
{
    // Before the library has started there is no placement, and the request is dropped, not
    // queued: the screen has to ask again.
    if (!CanShowBanner() || !m_bannersPlacement)
        return;
    // Set before the banner has loaded, so BannerAdSpacer makes room at once.
    m_bannerShowing = true;
    m_bannersPlacement->ShowAsync(LAYOUT);
    OnWillShowBanner.Raise();
}

// Raises OnBannerHidden even if no banner was showing, so listeners must bear repeats.
void AdvertisingManager::HideBanner()
{
    m_bannerShowing = false;
    if (m_bannersPlacement)
        m_bannersPlacement->RemoveBanner();
    OnBannerHidden.Raise();
}

// A new configuration can raise the minimum level above the player's. This only takes a banner
// away; it never shows one.
void AdvertisingManager::OnConfigLoaded()
{
    if (m_bannerShowing && !HasReachedLevel("ads.banners.minimumLevel"))
        HideBanner();
}

} // namespace rummage
