// The device's ad mediation plugin: it starts once, and then loads and shows ads that the caller names by id.
// Call it on the main thread. It answers on a thread of its choosing, and never after the run has ended.
#pragma once

#include "engine/values/Enum.h"

#include <functional>
#include <optional>
#include <string>

namespace rummage {

NAMED_ENUM(DAdsMediation, AD_MOB, APP_LOVIN, IRON_SOURCE);
NAMED_ENUM(AdFormat, BANNERS = 1, INTERSTITIALS = 2, REWARDED_VIDEOS = 4);
NAMED_ENUM(BannerPosition, TOP_LEFT, TOP_CENTER, TOP_RIGHT, CENTERED, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT);

/// Sizes are in points; 0 sets no limit.
struct BannerLayout {
    float maxWidth = 0;
    float maxHeight = 0;
    BannerPosition position = BannerPosition::BOTTOM_CENTER;
};

/// What became of one ad. No dismissal follows a failed show.
struct AdEvent {
    enum class Kind { LOADED, FAILED_TO_LOAD, SHOWN, FAILED_TO_SHOW, CLICKED, IMPRESSION, REWARDED, DISMISSED };

    Kind kind{};
    std::string network;
    std::string error;
    std::optional<double> revenue; ///< Of an impression.
    std::string currency;
    /// What a rewarded video earned, as the network names and counts it.
    std::string product;
    double amount = 0;
};

class AdPlugin {
public:
    using StartCallback = std::function<void(bool isInitialized, const std::string& error)>;
    using EventCallback = std::function<void(const AdEvent&)>;

    static constexpr float BANNER_HEIGHT_IN_POINTS = 50;

    /// How tall a banner is on this display, in canvas units.
    static float bannerHeight();

    virtual ~AdPlugin() = default;

    /// The two consent calls count only before a start.
    virtual void SetGDPRDataProtection(bool consent) = 0;
    virtual void SetCCPADataProtection(bool optedOut) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetLoggingDebug(bool enabled) = 0;

    /// Every start is answered, through the callback of the newest.
    virtual void StartMediation(DAdsMediation mediation, const std::string& appKey, StartCallback callback) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void CreateAd(const std::string& id, AdFormat format, const std::string& adUnitId, EventCallback callback)
        = 0;
    virtual bool IsReady(const std::string& id) const = 0;

    // Each answers false when the call could not be made.
    virtual bool LoadAd(const std::string& id) = 0;
    virtual bool ShowAd(const std::string& id) = 0;
    virtual bool ShowBanner(const std::string& id, const BannerLayout& layout) = 0;
    virtual bool RemoveBanner(const std::string& id) = 0;
};

} // namespace rummage
