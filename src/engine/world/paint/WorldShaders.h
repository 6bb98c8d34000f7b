// The GLSL of the 3D world, and with it the lighting.
// Shadows come from a blurred map of how high the models stand as the key light sees them: a point is the darker the
// further it lies under that height. One texture read gives both a soft shadow and the gloom deep in a heap.
#pragma once

#include <string>

namespace rummage::WorldShaders {

struct Source {
    std::string vertex;
    std::string fragment;
};

Source LitModel(bool dissolving);
Source Outline();
Source Plate();
/// A plate that is only its two colours, at a fraction of the cost.
Source PlainPlate();
Source Heights();
Source BlurHeights();
Source Copy();

} // namespace rummage::WorldShaders
