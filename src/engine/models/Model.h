// A solid toy as plain data: its mesh and the shapes it collides with, built from the text files under Models/.
// Unrotated, a model is in its display pose: its best side faces +z and its top is +y, so a portrait looks from +z.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

struct ModelVertex {
    Vec3 position;
    Vec3 normal;
    /// As it should appear on screen when fully lit (sRGB, 0 to 1).
    Vec3 color;
};

/// One convex piece of a model's collision shape. Capsules and cylinders run along their own y.
struct ModelCollider {
    enum class Shape { SPHERE, CAPSULE, BOX, CYLINDER };

    Shape shape = Shape::SPHERE;
    Vec3 center{0};
    Quat rotation = NO_ROTATION;
    /// Half the size along its own axes. For the round shapes x and z are the radius; a capsule's y includes its caps.
    Vec3 halfExtents{0};
};

struct Model {
    std::string name;
    std::vector<ModelVertex> vertices;
    /// Three for each triangle a, b, c, ordered so that cross(b - a, c - a) points out. Back faces may be culled.
    std::vector<uint16_t> indices;
    /// At least one, and a single one for most models.
    std::vector<ModelCollider> colliders;
    /// The box around the mesh, in world units. The origin is the middle of the model and serves as its centre of mass.
    Vec3 boundsMin{0};
    Vec3 boundsMax{0};
    /// The distance from the origin to the farthest vertex.
    float radius = 0;

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

namespace Models {

/// The model of that name ("apple"), built on first use and kept for the rest of the run; null when there is none.
const Model* Find(std::string_view name);

/// Whether a model of that name is described, without building it.
bool Exists(std::string_view name);

/// Every model's name, file by file in the order written.
std::vector<std::string> Names();

} // namespace Models

} // namespace rummage
