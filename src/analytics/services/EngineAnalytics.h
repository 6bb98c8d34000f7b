// The gate of the engine's analytics service: it opens once the player's country is known and the terms are accepted.
// Events from before that are dropped.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace rummage {

class EngineAnalytics : public Component, public Singleton<EngineAnalytics> {
public:
    /// Data collection has started.
    static inline Event<> OnInitialized;

    /// With `countryFilter`, data collection starts only in the listed countries.
    explicit EngineAnalytics(bool countryFilter = false) : m_countryFilter(countryFilter) { }

    /// Whether the gate has decided, though perhaps against collecting.
    static bool IsInitialized() { return IsAlive() && instance().m_isInitialized; }
    /// An unknown country is never blocked.
    static bool IsUserCountryBlocked(std::string_view countryCode);

    /// The answer of the lookup that follows the start of the engine's services. An empty one counts too.
    void OnCountryFound(const std::string& countryCode);

private:
    void Update() override;

    bool m_countryFilter;
    bool m_canInitialize = false;
    bool m_isInitialized = false;
};

} // namespace rummage
