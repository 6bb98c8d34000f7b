// The spinner that blocks all input while the game waits for a reply. Pair every Show with a Hide.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

namespace rummage {

class BusyOverlay : public Component, public Singleton<BusyOverlay> {
public:
    void Show() { setActive(true); }
    void Hide() { setActive(false); }
    bool showing() const { return isActive(); }
};

} // namespace rummage
