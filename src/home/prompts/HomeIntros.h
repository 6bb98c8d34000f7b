// The home screen's one-off introductions: a booster that has unlocked, and the side buttons' new places.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

/// Dims the home screen but for its two stacks of buttons, until the first touch.
class IconsRearrangementTutorialElement : public Component {
private:
    void OnStart() override;
    void Update() override;
};

void InstallHomeIntros();

} // namespace rummage
