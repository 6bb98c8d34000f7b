// The first picture of the game, with the loader's progress bar. The splash screen takes over from it.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Graphic;

class LoadingUI : public Component {
    void OnCreate() override;
    void Update() override;

    Ref<Graphic> m_progressFill;
};

} // namespace rummage
