// Finds the one simple shape that stands in best for a cloud of points when it rests on or rolls over others.
#pragma once

#include "engine/models/Model.h"

#include <optional>
#include <span>

namespace rummage {

/// The collider is centred on the points' bounds and lies along one of the axes. It is of the `wanted` shape, or else
/// of the cheapest one that fits about as well as any.
ModelCollider FitCollider(std::span<const Vec3> points, std::optional<ModelCollider::Shape> wanted);

/// How far the collider reaches from the model's origin along a unit `direction`.
float ReachOf(const ModelCollider& collider, Vec3 direction);

} // namespace rummage
