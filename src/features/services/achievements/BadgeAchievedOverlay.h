// The badge of an achievement just completed, at its tier, over the home screen; a tap ends it.
#pragma once

#include "features/services/achievements/Achievement.h"
#include "level/tutorials/DismissibleOverlay.h"

namespace rummage {

class BadgeAchievedOverlay : public DismissibleOverlay {
public:
    /// Hidden, and filling `parent`.
    static Ref<BadgeAchievedOverlay> Create(Object& parent);

    /// `tier` counts from 1.
    void Animate(const Achievement& achievement, int tier, Callback<> onComplete);

private:
    void ShowState(State state) override;
    bool AnimateOut(float seconds) override;
};

} // namespace rummage
