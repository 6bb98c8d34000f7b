// Loose triangles, which is what a model is made of until its vertices are shared.
#pragma once

#include "engine/models/Model.h"

#include <array>
#include <vector>

namespace rummage {

using Triangle = std::array<ModelVertex, 3>;
using Surface = std::vector<Triangle>;

namespace Surfaces {

/// Points out of the triangle, and is twice its area long.
Vec3 AreaNormal(const Triangle& triangle);

/// Makes a closed surface ready to be lit: drops empty triangles, turns it outside out, and gives it normals that are
/// smooth except across edges sharper than `creaseDegrees`.
void Finish(Surface& surface, float creaseDegrees);

/// The matrix may stretch and mirror.
Surface Transformed(Surface surface, const Mat4& matrix);

/// Drops the triangles of `surface` that lie wholly inside the closed, convex `solid`.
void RemoveInside(Surface& surface, const Surface& solid);

/// Lays a flat decal on the side of `targets` that faces it. What overhangs is drawn in towards the decal's middle.
/// False if even the middle misses.
bool Project(Surface& decal, const std::vector<const Surface*>& targets);

} // namespace Surfaces

} // namespace rummage
