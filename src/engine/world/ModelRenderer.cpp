/*
 * Keeps the enabled renderers in a list and finds where a ray meets a model. The tests go from
 * cheap to costly: the sphere around the model in world space, then its box and lastly its
 * triangles in the model's own space. Distances stay comparable throughout, since they count
 * lengths of the same ray direction.
 */
#include "engine/world/ModelRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/templates/Properties.h"

namespace rummage {
namespace {

PerRun<std::vector<ModelRenderer*>> s_live;

/// In lengths of `direction`, for a triangle that faces the ray.
std::optional<float> DistanceToTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c)
{
    const Vec3 normal = glm::cross(b - a, c - a);
    const float facing = -glm::dot(direction, normal);
    const Vec3 across = glm::cross(origin - a, direction);
    const float u = glm::dot(c - a, across);
    const float v = -glm::dot(b - a, across);
    // `u` and `v` are weights still multiplied by `facing`, so they are compared with it and no
    // division is needed for a miss. Triangles seen from behind or edge-on end here, which also
    // keeps the divisor below above zero.
    if (facing <= 0 || u < 0 || v < 0 || u + v > facing)
        return std::nullopt;
    return glm::dot(origin - a, normal) / facing;
}

/// Whether the line through `origin` meets the box: every triangle lies in it, so a miss spares testing them.
bool MeetsBox(Vec3 origin, Vec3 direction, Vec3 low, Vec3 high)
{
    float enter = -INFINITY, leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, and dividing could give 0/0; it
        // only has to start between them.
        if (direction[axis] == 0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis])
                return false;
            continue;
        }
        const float first = (low[axis] - origin[axis]) / direction[axis];
        const float second = (high[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    // The line is inside the box from its last entry to its first exit; if the exit comes sooner,
    // it misses.
    return enter <= leave;
}

} // namespace

const std::vector<ModelRenderer*>& ModelRenderer::all()
{
    return *s_live;
}

void ModelRenderer::setModel(std::string_view name)
{
    // An unknown name also clears the previous model, after which nothing is drawn or hit.
    m_model = Models::Find(name);
    if (!m_model)
        Log::Error("[ModelRenderer] {}: there is no model \"{}\"", object().path(), name);
}

std::optional<float> ModelRenderer::BoundsEntry(const Ray& ray) const
{
    const Vec3 scale = glm::abs(object().worldScale());
    if (!m_model || scale.x * scale.y * scale.z == 0)
        return std::nullopt;
    // The largest scale is used so that the sphere holds a stretched model too: radius 1 at scale
    // (1, 2, 1) gives 2.
    const float radius = m_model->radius * std::max({scale.x, scale.y, scale.z});
    const float toNearest = glm::dot(object().position() - ray.origin, ray.direction);
    const float miss = glm::distance(ray.PointAt(toNearest), object().position());
    if (miss > radius)
        return std::nullopt;
    // Half the chord by Pythagoras: with radius 5 and a miss of 3, entry is 4 before the nearest
    // point. The result is negative when the ray starts inside the sphere.
    return toNearest - std::sqrt(radius * radius - miss * miss);
}

std::optional<float> ModelRenderer::Raycast(const Ray& ray) const
{
    // This also turns away a missing model and a zero scale, which the inverse and the vertex
    // access below could not take.
    if (!BoundsEntry(ray))
        return std::nullopt;
    const float toNearest = glm::dot(object().position() - ray.origin, ray.direction);
    const Vec3 nearest = ray.PointAt(toNearest);

    // Measured from beside the model, where floats are fine enough for its small triangles.
    const Mat4 toLocal = glm::inverse(object().localToWorld());
    const Vec3 origin = toLocal * Vec4(nearest, 1);
    // Not normalised on purpose: at scale 2 its length is 0.5, so distances along it remain world
    // distances.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    if (!MeetsBox(origin, direction, m_model->boundsMin, m_model->boundsMax))
        return std::nullopt;
    const ModelVertex* vertices = m_model->vertices.data();
    const uint16_t* indices = m_model->indices.data();
    const auto corner = [&](size_t index) { return vertices[indices[index]].position; };
    std::optional<float> best;
    for (size_t i = 0; i + 2 < m_model->indices.size(); i += 3) {
        const auto distance = DistanceToTriangle(origin, direction, corner(i), corner(i + 1), corner(i + 2));
        // `distance` counts from the nearest point and may be negative: 10 to there and -0.5 on
        // gives 9.5 from the ray's origin. Totals below zero lie behind the ray.
        if (distance && toNearest + *distance >= 0 && (!best || toNearest + *distance < *best))
            best = toNearest + *distance;
    }
    return best;
}

void ModelRenderer::ReadProperties(Properties& properties)
{
    if (std::string name; properties.Read("model", name))
        setModel(name);
    properties.Read("overUi", m_overUi);
}

void ModelRenderer::OnEnable()
{
    s_live->push_back(this);
}

void ModelRenderer::OnDisable()
{
    std::erase(*s_live, this);
}

} // namespace rummage
