// Decides, once a run, whether the customer engagement service is on: only for organic, paying and high-return players
// who have accepted the terms.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

namespace rummage {

class BrazeServicesInitializer : public Component, public Singleton<BrazeServicesInitializer> {
public:
    /// The service has been turned on for this player, once a run.
    static inline Event<> OnActivated;

    /// Decides; false when that has been done, or there is no instance.
    static bool TryInit();
    /// Whether the service is on for this player.
    static bool active() { return IsAlive() && instance().m_active; }

private:
    bool m_initialized = false;
    bool m_active = false;
};

} // namespace rummage
