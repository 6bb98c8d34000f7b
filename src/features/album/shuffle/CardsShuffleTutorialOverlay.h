// The rules of the cards shuffle over its screen, in the running event's words and art.
#pragma once

#include "level/tutorials/TutorialOverlay.h"

namespace rummage {

class CardsShuffleTutorialOverlay : public TutorialOverlay {
private:
    void OnAnimate() override;
};

} // namespace rummage
