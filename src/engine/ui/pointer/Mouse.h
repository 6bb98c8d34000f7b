// The pointer of a desktop, which has a place even while nothing is pressed. Its presses arrive as touches.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

namespace rummage {

struct Mouse {
    static Mouse& current()
    {
        static PerRun<Mouse> s_mouse;
        return *s_mouse;
    }

    /// On the canvas.
    Vec2 position{0};
    /// Whether the system draws its own arrow.
    bool isVisible = true;
};

} // namespace rummage
