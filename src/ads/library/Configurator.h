// The front of the ads library: starts the mediation behind the plugin and holds what its placements share.
// It never retries a failed start by itself.
#pragma once

#include "ads/library/DataProtection.h"
#include "ads/library/EventReport.h"
#include "engine/core/Event.h"
#include "platform/ads/AdPlugin.h"

#include <memory>

namespace rummage {

class Configurator {
public:
    /// The answer to each start, on the main thread, with the plugin's error if it failed.
    Event<bool, const std::string&> OnDadsInitialized;

    explicit Configurator(AdPlugin& plugin) : m_plugin(plugin), m_report(*this) { }

    /// Ignored, with no answer, once the mediation runs.
    void SetupDAds(DAdsMediation mediation, const std::string& appKey, DataProtection policy);
    void SetUserId(std::string userId);
    void SetLoggingEnabled(bool enabled) { m_plugin.SetLoggingDebug(enabled); }

    const std::string& userId() const { return m_userId; }
    /// Empty before the first start.
    const std::string& mediatorName() const { return m_mediatorName; }
    AdPlugin& plugin() const { return m_plugin; }
    EventReport& report() { return m_report; }

    /// A new id for an ad of the plugin.
    std::string CreateUniqueKey(AdFormat format);

private:
    AdPlugin& m_plugin;
    EventReport m_report;
    std::string m_userId;
    std::string m_mediatorName;
    int m_keyCount = 0;
    /// What the plugin's callback holds weakly.
    std::shared_ptr<Configurator*> m_self = std::make_shared<Configurator*>(this);
};

} // namespace rummage
