// Questions to the physical world, which always sees the objects where they stand now.
// Everything in it comes to rest together, within five seconds of the last disturbance, and then costs nothing.
#pragma once

#include "engine/physics/Layer.h"
#include "engine/world/Bounds.h"
#include "engine/world/Ray.h"

#include <optional>
#include <vector>

namespace rummage {

class Collider;

namespace Physics {

/// Stronger than the Earth's, because toys a unit across would seem to float under that.
inline constexpr Vec3 GRAVITY{0, -25, 0};

struct Hit {
    Collider* collider;
    Vec3 point;
    /// Along the ray.
    float distance;
};

std::optional<Hit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = ALL_LAYERS);

/// The first thing that a ball moving along the ray touches. A radius of 0 is a ray.
std::optional<Hit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers = ALL_LAYERS);

/// The colliders whose bounds reach into the box.
std::vector<Collider*> OverlapBox(const Bounds& box, LayerMask layers = ALL_LAYERS);

/// The colliders that reach into the ball.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = ALL_LAYERS);

bool isAtRest();

/// Plays one fixed step. The engine calls it.
void Step();

} // namespace Physics

} // namespace rummage
