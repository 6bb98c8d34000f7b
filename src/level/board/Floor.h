// What is seen under the heap: the backdrop, and the hollow that the items lie in.
// Each child of its object is one material, with the plates "Backdrop" and "Hollow"; one is shown at a time.
#pragma once

#include "engine/scene/Component.h"
#include "engine/world/Bounds.h"

namespace rummage {

class Floor : public Component {
public:
    /// Shows the configured material.
    void Refresh();
    /// Spreads the backdrop over the screen, and the hollow from the tray's far edge to the walls.
    void Fit(const Bounds& walls, float trayEdge);
};

} // namespace rummage
