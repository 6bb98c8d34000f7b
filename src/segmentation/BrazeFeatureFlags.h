// The second source of remote parameters: every property of every enabled feature flag that the customer engagement
// service holds for the player. Each such flag is reported as a "featureFlag" event.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "segmentation/RemoteParameters.h"

#include <vector>

namespace rummage {

class BrazeFeatureFlags : public Component, public Singleton<BrazeFeatureFlags> {
public:
    RemoteParameters Load();

private:
    void OnCreate() override;
    void SendEvents();

    /// The parameters of events that wait for the analytics hub, oldest first.
    std::vector<Json> m_unsentEvents;
};

} // namespace rummage
