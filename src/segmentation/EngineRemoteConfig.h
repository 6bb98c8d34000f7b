// The first source of remote parameters: describes the player to the remote configuration service and hands on its
// answer. At start-up it also hands on the answer that an earlier run left on the device.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "segmentation/RemoteParameters.h"

namespace rummage {

class EngineRemoteConfig : public Component, public Singleton<EngineRemoteConfig> {
public:
    static inline Event<const RemoteParameters&> FetchCompleted;

    /// What the service is told of the player, as of now.
    static Json UserAttributes();

    /// Once the engine services are up.
    void Init();
    /// Returns at once; the answer comes through FetchCompleted.
    void Load();
};

} // namespace rummage
