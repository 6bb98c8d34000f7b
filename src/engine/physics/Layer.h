// Sorts colliders into groups, for who bumps into whom and for what a cast may hit. The game names its own layers.
#pragma once

#include <cstdint>

namespace rummage {

using LayerMask = uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask();

/// Two colliders meet when each one's `touches` holds the other's `bit`.
struct Layer {
    LayerMask bit = 1;
    LayerMask touches = ALL_LAYERS;

    bool operator==(const Layer&) const = default;
};

} // namespace rummage
