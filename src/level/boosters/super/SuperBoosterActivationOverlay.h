// Celebrates a streak that has earned the super booster. Whoever creates it destroys its object.
#pragma once

#include "level/tutorials/DismissibleOverlay.h"

namespace rummage {

class SuperBoosterActivationOverlay : public DismissibleOverlay {
public:
    /// Hidden, and filling `parent`.
    static Ref<SuperBoosterActivationOverlay> Create(Object& parent);

    void Animate(Callback<> finishedCallback);

private:
    void ShowState(State state) override;
    bool AnimateOut(float seconds) override;
};

} // namespace rummage
