// One pass of the 3D world as plain data: what is seen, and from where.
#pragma once

#include "engine/models/Model.h"
#include "engine/world/Bounds.h"
#include "engine/world/Looks.h"

#include <span>
#include <vector>

namespace rummage {

struct ModelDraw {
    const Model* model;
    Mat4 world;
    ModelLook look;
};

struct PlateDraw {
    Mat4 world;
    Vec2 size;
    /// Corners in x and z, three to a triangle. Empty for the rounded rectangle of `size`.
    std::span<const Vec2> triangles;
    PlateLook look;
};

struct DrawList {
    Mat4 viewProjection{1};
    /// From the scene to the eye, of length 1.
    Vec3 toEye{0, 1, 0};
    /// The ground over which models cast shadows. They cast none when it has no area.
    Bounds shadowArea;
    /// Painted in this order, under all models.
    std::vector<PlateDraw> plates;
    std::vector<ModelDraw> models;
    /// Drawn at several pixels for each one shown, which smooths its edges without multisampling.
    bool isSupersampled = false;
};

} // namespace rummage
