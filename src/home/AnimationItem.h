// One step of the home panel's intro. The panel starts it, waits until it has stopped animating and no overlay is
// open, completes it, and starts the next.
#pragma once

#include <functional>

namespace rummage {

struct AnimationItem {
    std::function<void()> OnStart{};
    /// Optional. A step that only plays an overlay needs none.
    std::function<bool()> IsAnimating{};
    /// Optional.
    std::function<void()> OnComplete{};
};

} // namespace rummage
