/*
 * Finishes, moves, trims and projects triangle surfaces. Finish comes first for a solid: it
 * settles which way the faces turn and gives the normals that the other steps build on.
 * RemoveInside then takes the faces of a convex solid as planes that point outwards, and Project
 * lays a flat decal on other surfaces through a Projector, which borrows their triangles for the
 * length of the call. The order of a triangle's corners decides its direction, so it has to be
 * reversed whenever a surface is mirrored.
 */
#include "engine/models/Surface.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace rummage {

namespace {

/// How far a decal floats over what it lies on: enough for the depth buffer, too little to see.
constexpr float DECAL_LIFT = 0.012f;

using Cell = std::array<long, 3>;

// Corners that were computed in different ways can differ by a rounding error. On a grid of
// 1/4096, 0.5 and 0.50001 both land on 2048 and count as one point.
Cell CellOf(Vec3 position)
{
    const Vec3 scaled = position * 4096.f;
    return {std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
}

float CornerAngle(const Triangle& triangle, int corner)
{
    const Vec3 a = glm::normalize(triangle[(corner + 1) % 3].position - triangle[corner].position);
    const Vec3 b = glm::normalize(triangle[(corner + 2) % 3].position - triangle[corner].position);
    // Rounding can push the dot product just past 1, where acos has no answer.
    return std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
}

void TurnOver(Surface& surface)
{
    for (Triangle& triangle : surface)
        std::swap(triangle[1], triangle[2]);
}

struct Hit {
    /// Along the direction that the ray comes from.
    float height;
    // Blended from the normals at the triangle's corners, so it follows the smooth shading instead
    // of the flat face.
    Vec3 normal;
};

/// Looks at surfaces from far away along `-up`.
class Projector {
public:
    // Keeps pointers into the targets, which must stay unchanged while the projector is in use.
    // Faces seen from behind or edge-on are left out; the latter would make Cast divide by almost
    // nothing. `up` must have length 1 for heights to be distances.
    Projector(const std::vector<const Surface*>& targets, Vec3 up) : m_up(up)
    {
        for (const Surface* target : targets)
            for (const Triangle& triangle : *target)
                if (glm::dot(Surfaces::AreaNormal(triangle), up) > 1e-7f)
                    m_facing.push_back(&triangle);
    }

    /// Where the line through `point` first meets a surface; the height counts from `point`.
    std::optional<Hit> Cast(Vec3 point) const
    {
        std::optional<Hit> nearest;
        for (const Triangle* triangle : m_facing) {
            const auto& [a, b, c] = *triangle;
            const Vec3 pa = a.position - point, pb = b.position - point, pc = c.position - point;
            // Each weight is the area, seen along `up`, of the triangle that the point forms with
            // the opposite edge. Divided by their sum they add up to 1, and one is negative when
            // the point lies outside.
            Vec3 w(glm::dot(glm::cross(pb, pc), m_up), glm::dot(glm::cross(pc, pa), m_up),
                glm::dot(glm::cross(pa, pb), m_up));
            w /= w.x + w.y + w.z;
            // The small allowance keeps a point on the edge between two triangles from slipping
            // through both.
            if (std::min({w.x, w.y, w.z}) < -1e-4f)
                continue;
            const float height = glm::dot(pa * w.x + pb * w.y + pc * w.z, m_up);
            if (!nearest || height > nearest->height)
                nearest = Hit{height, glm::normalize(a.normal * w.x + b.normal * w.y + c.normal * w.z)};
        }
        return nearest;
    }

    /// Moves the vertex onto a surface, giving way towards `middle` until it finds one.
    bool Land(ModelVertex& vertex, Vec3 middle) const
    {
        constexpr int TRIES = 12;
        for (int i = 0; i <= TRIES; ++i) {
            // Goes to `middle` in twelve equal steps, so a vertex that hangs over an edge is drawn
            // in just far enough. If even the middle misses, the vertex is left as it was.
            const Vec3 point = Lerp(vertex.position, middle, float(i) / TRIES);
            if (const auto hit = Cast(point)) {
                vertex.position = point + m_up * hit->height;
                vertex.normal = hit->normal;
                return true;
            }
        }
        return false;
    }

    /// How far a curved surface bulges through a triangle whose corners lie on it.
    float Bulge(const Triangle& triangle) const
    {
        constexpr float ANOTHER_SHAPE = 0.15f;
        const Vec3 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
        float bulge = 0;
        // Samples the middle of each side and of the triangle. Hits from 0.15 upwards are taken
        // for another shape and ignored. The dot product turns height along `up` into distance
        // from the surface: 0.1 on a 60 degree slope counts as 0.05.
        for (Vec3 sample : {(a + b) / 2.f, (b + c) / 2.f, (c + a) / 2.f, (a + b + c) / 3.f})
            if (const auto hit = Cast(sample); hit && hit->height < ANOTHER_SHAPE)
                bulge = std::max(bulge, hit->height * glm::dot(hit->normal, m_up));
        return bulge;
    }

private:
    Vec3 m_up;
    std::vector<const Triangle*> m_facing;
};

} // namespace

// Its length is twice the area, and it points to the side from which the corners run
// anticlockwise.
Vec3 Surfaces::AreaNormal(const Triangle& triangle)
{
    return glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
}

void Surfaces::Finish(Surface& surface, float creaseDegrees)
{
    // Empty triangles have no direction to normalize, so they must go before anything else.
    // Written as a negation, the test also drops triangles with NaN in them.
    std::erase_if(surface, [](const Triangle& triangle) { return !(glm::length(AreaNormal(triangle)) > 1e-6f); });

    // Adds up six times the signed volume. A negative sum means that the faces point inwards, so
    // builders need not care which way they wind a closed solid. This has to be settled before the
    // normals are gathered.
    float volume = 0;
    for (const Triangle& triangle : surface)
        volume += glm::dot(triangle[0].position, AreaNormal(triangle));
    if (volume < 0)
        TurnOver(surface);

    // Weighing by area keeps a large face flat and lets its bevel do the turning.
    std::map<Cell, std::vector<Vec3>> meeting;
    for (const Triangle& triangle : surface)
        for (int corner = 0; corner < 3; ++corner)
            meeting[CellOf(triangle[corner].position)].push_back(AreaNormal(triangle) * CornerAngle(triangle, corner));

    // Each face picks for itself which of the normals at a point to blend, which is why they were
    // stored singly and not summed. At 62 degrees the cosine is about 0.47, so faces at a right
    // angle, with cosine 0, stay apart.
    const float creaseCosine = std::cos(glm::radians(creaseDegrees));
    for (Triangle& triangle : surface) {
        const Vec3 own = glm::normalize(AreaNormal(triangle));
        for (ModelVertex& vertex : triangle) {
            Vec3 sum(0);
            for (Vec3 other : meeting[CellOf(vertex.position)])
                if (glm::dot(own, other) >= creaseCosine * glm::length(other))
                    sum += other;
            vertex.normal = glm::length(sum) > 1e-9f ? glm::normalize(sum) : own;
        }
    }
}

Surface Surfaces::Transformed(Surface surface, const Mat4& matrix)
{
    // Normals need the inverse transpose to stay square to a surface that is stretched unevenly.
    // The matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Triangle& triangle : surface)
        for (ModelVertex& vertex : triangle) {
            vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
            vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        }
    // A mirroring matrix reverses the winding, so the corners are swapped to keep the faces
    // outwards.
    if (glm::determinant(normalMatrix) < 0)
        TurnOver(surface);
    return surface;
}

void Surfaces::RemoveInside(Surface& surface, const Surface& solid)
{
    if (solid.empty())
        return;
    std::vector<Vec4> planes;
    Vec3 low(INFINITY), high(-INFINITY);
    for (const Triangle& face : solid) {
        const Vec3 normal = glm::normalize(AreaNormal(face));
        // A plane as (normal, offset), so that its dot product with (position, 1) is the distance
        // in front of the face.
        planes.emplace_back(normal, -glm::dot(normal, face[0].position));
        for (const ModelVertex& vertex : face) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    // The bounding box is a quick test that spares most distant points the planes. A point has to
    // be more than 0.001 behind every face, so what merely touches the solid is kept.
    const auto isInside = [&](const ModelVertex& vertex) {
        return glm::clamp(vertex.position, low, high) == vertex.position
            && std::ranges::all_of(
                planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(vertex.position, 1)) < -1e-3f; });
    };
    // A triangle goes only if all its corners are inside. As the solid is convex, the whole
    // triangle is then hidden; one that reaches out stays whole.
    std::erase_if(surface, [&](const Triangle& triangle) { return std::ranges::all_of(triangle, isInside); });
}

// The decal must not be empty, and its first normal gives the direction of projection for all of
// it. On false some vertices may have been moved already, so the decal should not be used.
bool Surfaces::Project(Surface& decal, const std::vector<const Surface*>& targets)
{
    const Projector projector(targets, decal.front()[0].normal);
    Vec3 middle(0);
    for (const Triangle& triangle : decal)
        for (const ModelVertex& vertex : triangle)
            middle += vertex.position / (3.f * decal.size());

    float bulge = 0;
    for (Triangle& triangle : decal) {
        for (ModelVertex& vertex : triangle)
            if (!projector.Land(vertex, middle))
                return false;
        bulge = std::max(bulge, projector.Bulge(triangle));
    }
    // Lifts only after every triangle has been measured, by the largest bulge found: 0.02 raises
    // the whole decal by 0.032. A separate lift for each triangle would tear it apart along shared
    // edges.
    for (Triangle& triangle : decal)
        for (ModelVertex& vertex : triangle)
            vertex.position += vertex.normal * (bulge + DECAL_LIFT);
    return true;
}

} // namespace rummage
