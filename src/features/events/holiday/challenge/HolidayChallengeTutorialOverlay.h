// The challenge screen's three pictures and lines on how a step goes: collect its items, open its prize, play its
// level. Its texts are the running challenge's own.
#pragma once

#include "level/tutorials/TutorialOverlay.h"

namespace rummage {

class HolidayChallengeTutorialOverlay : public TutorialOverlay {
private:
    void OnAnimate() override;
};

} // namespace rummage
