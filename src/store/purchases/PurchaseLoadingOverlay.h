// Covers the game while a purchase is pending. It stops touches; whoever reads the back key asks `showing` first.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

namespace rummage {

class PurchaseLoadingOverlay : public Component, public Singleton<PurchaseLoadingOverlay> {
public:
    static bool showing() { return existing() && existing()->isActive(); }

    void Show() { setActive(true); }
    void Hide() { setActive(false); }
};

} // namespace rummage
