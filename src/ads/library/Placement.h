// One ad unit of any format, through which its ads are loaded and shown.
// It is used, changes its state and raises its events on the main thread only, whatever thread the plugin answers on.
#pragma once

#include "engine/core/Event.h"
#include "platform/ads/AdPlugin.h"

#include <memory>
#include <optional>
#include <string>

namespace rummage {

class Configurator;

enum class PlacementState { NONE, LOADING, READY, REQUESTING_SHOW, SHOWING };

struct ImpressionData {
    std::optional<double> revenueAmount;
    std::string revenueCurrency;
    std::string adUnit;
    std::string mediationName;
};

class Placement {
public:
    /// The provider of a load or show that the plugin could not even be asked for.
    static constexpr const char* UNKNOWN_NETWORK = "Unknown";

    // Each event carries the name of the provider. No dismissal follows a show that failed.
    Event<const std::string&, bool> OnLoaded;
    Event<const std::string&, bool> OnShown;
    Event<const std::string&> OnClicked;
    Event<const std::string&, const ImpressionData&> OnImpressionRegistered;
    /// With what the network says the video earned: its product, and the amount to the nearest whole number.
    Event<const std::string&, const std::string&, int> OnRewarded;
    Event<const std::string&> OnDismissed;

    /// The plugin keeps the ad for the rest of the run; what it says of it after this has gone is ignored.
    Placement(Configurator& library, AdFormat format, std::string adUnitId);

    AdFormat adFormat() const { return m_adFormat; }
    const std::string& adUnitId() const { return m_adUnitId; }
    PlacementState state() const { return m_state; }
    bool IsLoading() const { return m_state == PlacementState::LOADING; }
    bool IsReady() const;

    void Preload();
    /// Only a banner has a use for the layout.
    void Show(const BannerLayout& layout = {});
    /// Shows now if it is ready, and otherwise as soon as a load succeeds.
    void ShowAsync(const BannerLayout& layout = {});
    /// Also drops a show that waits for its load.
    void RemoveBanner();

private:
    void OnPluginEvent(const AdEvent& event);
    void OnPlacementLoaded(const std::string& provider, bool success, const std::string& error);
    void OnPlacementShown(const std::string& provider, bool success, const std::string& error);
    void OnPlacementRewarded(const std::string& provider, const std::string& product, int amount);

    Configurator& m_library;
    AdFormat m_adFormat;
    std::string m_adUnitId;
    std::string m_uniqueKey;
    PlacementState m_state = PlacementState::NONE;
    std::optional<BannerLayout> m_pendingShow;
    /// What the plugin's callback holds weakly. Unlike a Ref, that may be copied on another thread.
    std::shared_ptr<Placement*> m_self = std::make_shared<Placement*>(this);
};

} // namespace rummage
