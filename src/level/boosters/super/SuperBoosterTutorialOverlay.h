// Explains the super booster in three steps. Its piece has the same name.
#pragma once

#include "level/tutorials/TutorialOverlay.h"

namespace rummage {

class SuperBoosterTutorialOverlay : public TutorialOverlay {
protected:
    void OnAnimate() override;
};

} // namespace rummage
