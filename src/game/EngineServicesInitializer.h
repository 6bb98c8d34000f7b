// Starts the engine's online services at launch, and then the two parts of the game that stand on them: the analytics
// gate, which needs the player's country, and remote configuration.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class EngineServicesInitializer : public Component {
private:
    void OnCreate() override;
    void OnServicesInitialized();
};

} // namespace rummage
