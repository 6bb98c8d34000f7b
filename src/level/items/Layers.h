// The layers of a level, and which of them bump into each other.
#pragma once

#include "engine/physics/Layer.h"

namespace rummage {

class Object;

namespace Layers {

enum Bit : LayerMask {
    DEFAULT = 1 << 0, ///< The floor, the tray, the chest.
    ITEM = 1 << 1,
    SELECTED = 1 << 2,         ///< In the tray or on its way there.
    GAMEPLAY_OVERLAY = 1 << 3, ///< Drawn over the heads-up display.
    SHUFFLE = 1 << 4,
    FLYING = 1 << 5,
    WALL = 1 << 6,
    CEILING = 1 << 7,
    SHAPE = 1 << 8,
    SHAPE_WALL = 1 << 9,
    TRAY_GUARD = 1 << 10, ///< Keeps the heap off the tray, and lets thrown items through.
};

Layer Of(Bit bit);

/// Puts every collider and model of the object and its descendants on a layer.
void Set(Object& object, Bit bit);

} // namespace Layers

} // namespace rummage
