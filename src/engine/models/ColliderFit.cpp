#include "engine/models/ColliderFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rummage {

namespace {

using Shape = ModelCollider::Shape;

struct Candidate {
    Shape shape;
    /// The model's axis that the collider's y lies along.
    int axis;
    /// Its error counts this many times, as it costs more to simulate.
    float handicap;
};

constexpr Candidate CANDIDATES[] = {
    {Shape::SPHERE, 1, 0.8f},
    {Shape::CAPSULE, 0, 1},
    {Shape::CAPSULE, 1, 1},
    {Shape::CAPSULE, 2, 1},
    {Shape::BOX, 1, 1},
    {Shape::CYLINDER, 0, 1.5f},
    {Shape::CYLINDER, 1, 1.5f},
    {Shape::CYLINDER, 2, 1.5f},
};

/// How far the points reach in one direction.
struct Probe {
    Vec3 direction;
    float reach;
};

std::vector<Probe> ProbeAllRound(std::span<const Vec3> points)
{
    constexpr int COUNT = 64;
    constexpr float GOLDEN_ANGLE = 2.39996323f;
    std::vector<Vec3> directions{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < COUNT; ++i) {
        const float y = 1 - (2 * i + 1.f) / COUNT, radius = std::sqrt(1 - y * y);
        directions.emplace_back(radius * std::cos(i * GOLDEN_ANGLE), y, radius * std::sin(i * GOLDEN_ANGLE));
    }
    std::vector<Probe> probes;
    for (Vec3 direction : directions) {
        Probe& probe = probes.emplace_back(Probe{direction, -INFINITY});
        for (Vec3 point : points)
            probe.reach = std::max(probe.reach, glm::dot(point, direction));
    }
    return probes;
}

float ErrorOf(const ModelCollider& collider, const std::vector<Probe>& probes)
{
    // A toy that sinks into the floor looks worse than one that keeps a little distance from its neighbours.
    constexpr float SINKING_WEIGHT = 2;
    float error = 0;
    for (const Probe& probe : probes) {
        const float gap = ReachOf(collider, probe.direction) - probe.reach;
        error += gap * gap * (gap < 0 ? SINKING_WEIGHT : 1);
    }
    return error;
}

/// The nearest half extents that the shape can have.
Vec3 Conform(Shape shape, Vec3 half)
{
    if (shape == Shape::BOX)
        return half;
    const float radius = shape == Shape::SPHERE ? (half.x + half.y + half.z) / 3 : (half.x + half.z) / 2;
    return {radius,
        shape == Shape::SPHERE        ? radius
            : shape == Shape::CAPSULE ? std::max(half.y, radius)
                                      : half.y,
        radius};
}

/// Nudges the extents for as long as that helps, and answers the error that is left.
float Refine(ModelCollider& collider, const std::vector<Probe>& probes)
{
    constexpr int MOST_ROUNDS = 16;
    float error = ErrorOf(collider, probes);
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        const float before = error;
        for (int axis = 0; axis < 3; ++axis)
            for (float factor : {0.97f, 1.03f}) {
                ModelCollider nudged = collider;
                nudged.halfExtents[axis] *= factor;
                nudged.halfExtents = Conform(nudged.shape, nudged.halfExtents);
                if (const float nudgedError = ErrorOf(nudged, probes); nudgedError < error) {
                    collider = nudged;
                    error = nudgedError;
                }
            }
        if (error == before)
            break;
    }
    return error;
}

} // namespace

float ReachOf(const ModelCollider& collider, Vec3 direction)
{
    const Vec3 local = glm::abs(glm::conjugate(collider.rotation) * direction);
    const Vec3 half = collider.halfExtents;
    const float offset = glm::dot(collider.center, direction);
    if (collider.shape == Shape::BOX)
        return offset + glm::dot(local, half);
    if (collider.shape == Shape::CYLINDER)
        return offset + half.x * std::sqrt(local.x * local.x + local.z * local.z) + half.y * local.y;
    return offset + half.x + (half.y - half.x) * local.y;
}

ModelCollider FitCollider(std::span<const Vec3> points, std::optional<Shape> wanted)
{
    Vec3 low(INFINITY), high(-INFINITY);
    for (Vec3 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const std::vector<Probe> probes = ProbeAllRound(points);
    const Quat alongAxis[] = {FromEuler({0, 0, 90}), NO_ROTATION, FromEuler({90, 0, 0})};

    // Where several shapes fit to within a fiftieth of the size, the handicaps alone decide.
    const float negligible = probes.size() * glm::dot(high - low, high - low) / (50 * 50 * 3);

    ModelCollider best;
    float leastError = INFINITY;
    for (const Candidate& candidate : CANDIDATES) {
        if (wanted && candidate.shape != *wanted)
            continue;
        const Quat rotation = alongAxis[candidate.axis];
        const Vec3 half = glm::abs(glm::conjugate(rotation) * (high - low) / 2.f);
        ModelCollider collider{candidate.shape, (low + high) / 2.f, rotation, Conform(candidate.shape, half)};
        if (const float error = (Refine(collider, probes) + negligible) * candidate.handicap; error < leastError) {
            best = collider;
            leastError = error;
        }
    }
    return best;
}

} // namespace rummage
