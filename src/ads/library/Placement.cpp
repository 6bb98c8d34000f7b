/*
 * Drives one ad through loading, showing and dismissal, keeping the state, the funnel reports and
 * the events in step. Calls go to the plugin under the unique key, and its answers come back
 * through ThreadDispatcher to OnPluginEvent, which hands them to the method for that outcome. A
 * call that the plugin refuses takes the same path as a failure it reports later, so listeners
 * have one place to look. The state changes before listeners are told.
 */
#include "ads/library/Placement.h"

#include "ads/library/Configurator.h"
#include "ads/library/ThreadDispatcher.h"
#include "engine/values/Checked.h"

#include <utility>

namespace rummage {

Placement::Placement(Configurator& library, AdFormat format, std::string adUnitId)
    : m_library(library), m_adFormat(format), m_adUnitId(std::move(adUnitId)),
      m_uniqueKey(library.CreateUniqueKey(format))
{
    // The event is copied into the queued action, because the reference need not outlive the
    // plugin's call. The weak pointer is checked only when the action runs, so a placement
    // destroyed in the meantime is left alone.
    library.plugin().CreateAd(m_uniqueKey, format, m_adUnitId, [weak = std::weak_ptr(m_self)](const AdEvent& event) {
        ThreadDispatcher::Invoke([weak, event] {
            if (const auto self = weak.lock())
                (*self)->OnPluginEvent(event);
        });
    });
}

bool Placement::IsReady() const
{
    return m_library.plugin().IsReady(m_uniqueKey);
}

void Placement::Preload()
{
    m_state = PlacementState::LOADING;
    // Reported before the plugin is asked, so that even a refused load has its start in the
    // funnel. On a refusal OnLoaded is raised before this method returns.
    m_library.report().StartLoad(*this);
    if (!m_library.plugin().LoadAd(m_uniqueKey))
        OnPlacementLoaded(
            UNKNOWN_NETWORK, false, "Unable to call the load function from the native wrapper placement.");
}

void Placement::Show(const BannerLayout& layout)
{
    m_state = PlacementState::REQUESTING_SHOW;
    AdPlugin& plugin = m_library.plugin();
    if (!(m_adFormat == AdFormat::BANNERS ? plugin.ShowBanner(m_uniqueKey, layout) : plugin.ShowAd(m_uniqueKey)))
        OnPlacementShown(UNKNOWN_NETWORK, false, "Unable to call the show function from the native wrapper placement.");
}

void Placement::ShowAsync(const BannerLayout& layout)
{
    if (IsReady())
        return Show(layout);
    // Stored before the load, which may fail at once and must then find the waiting show to drop
    // it. A second call while loading replaces the layout.
    m_pendingShow = layout;
    Preload();
}

void Placement::RemoveBanner()
{
    // Dropped even if the plugin removes nothing; the state changes only when it did.
    m_pendingShow.reset();
    if (m_library.plugin().RemoveBanner(m_uniqueKey))
        m_state = PlacementState::NONE;
}

void Placement::OnPluginEvent(const AdEvent& event)
{
    EventReport& report = m_library.report();
    switch (event.kind) {
    case AdEvent::Kind::LOADED: return OnPlacementLoaded(event.network, true, "");
    case AdEvent::Kind::FAILED_TO_LOAD: return OnPlacementLoaded("", false, event.error);
    case AdEvent::Kind::SHOWN: return OnPlacementShown(event.network, true, "");
    case AdEvent::Kind::FAILED_TO_SHOW: return OnPlacementShown(event.network, false, event.error);
    case AdEvent::Kind::CLICKED: report.Click(*this, event.network); return OnClicked.Raise(event.network);
    case AdEvent::Kind::IMPRESSION:
        // The funnel's "show" step comes from the impression, not from SHOWN. A missing revenue is
        // reported as 0, but listeners get it still empty.
        report.Show(*this, event.network, event.revenue.value_or(0));
        return OnImpressionRegistered.Raise(
            event.network, {event.revenue, event.currency, m_adUnitId, m_library.mediatorName()});
    case AdEvent::Kind::REWARDED: return OnPlacementRewarded(event.network, event.product, RoundToInt(event.amount));
    case AdEvent::Kind::DISMISSED:
        // Reset first, so that a listener can start the next load from OnDismissed without its
        // LOADING being overwritten.
        m_state = PlacementState::NONE;
        report.Dismiss(*this, event.network);
        return OnDismissed.Raise(event.network);
    }
}

void Placement::OnPlacementLoaded(const std::string& provider, bool success, const std::string& error)
{
    m_state = success ? PlacementState::READY : PlacementState::NONE;
    if (success)
        m_library.report().LoadSuccess(*this, provider);
    else
        m_library.report().LoadFailure(*this, error);
    OnLoaded.Raise(provider, success);
    // The waiting show is taken out whatever the outcome, so a failed load drops it and a later
    // load does not show by surprise.
    if (const auto layout = std::exchange(m_pendingShow, std::nullopt); layout && success)
        Show(*layout);
}

void Placement::OnPlacementShown(const std::string& provider, bool success, const std::string& error)
{
    m_state = success ? PlacementState::SHOWING : PlacementState::NONE;
    // Only the failure is reported here; it also ends the request.
    if (!success)
        m_library.report().ShowFailure(*this, provider, error);
    OnShown.Raise(provider, success);
}

void Placement::OnPlacementRewarded(const std::string& provider, const std::string& product, int amount)
{
    m_library.report().Reward(*this, provider);
    OnRewarded.Raise(provider, product, amount);
}

} // namespace rummage
