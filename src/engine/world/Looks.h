// How the things of the 3D world are painted, as plain values.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace rummage {

struct ModelLook {
    /// Drawn with a bright rim, over everything else of its pass.
    bool outline = false;
    /// 0 is whole and 1 has burnt away.
    float dissolve = 0;
    /// 0 is fully lit and 1 is charred.
    float darkness = 0;
    /// Laid over the model's own colours, as strongly as its alpha.
    Color overlay = CLEAR;
    /// Whether other models cast their shadows on it.
    bool shadowed = true;
};

/// Lengths are in the plate's own units.
struct PlateLook {
    Color top = WHITE;    ///< At the far edge.
    Color bottom = WHITE; ///< At the near edge.
    float cornerRadius = 0;
    Color border = CLEAR;
    float borderWidth = 0;
    /// How far the shade of its edge reaches inward, which makes it a hollow.
    float inset = 0;
    /// How far its own shadow reaches outward, which raises it.
    float lift = 0;
    /// How dark the shadows of models are on it, 0 to 1.
    float shadow = 0;
    /// Its main texture, a picture laid over its colours in tiles of `textureTile`; empty for none.
    std::string texture;
    Vec2 textureTile{1};
    /// Where the tiles begin, in tiles: only its fraction counts.
    Vec2 textureOffset{0};
};

} // namespace rummage
