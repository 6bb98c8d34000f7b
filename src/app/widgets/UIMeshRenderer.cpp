/*
 * Keeps its own copy of a triangle mesh, which can be thinned by merging close vertices, and draws
 * it with the graphic's alpha applied. The indices are checked as the mesh is taken, and Optimize
 * relies on that when it looks them up.
 */
#include "app/widgets/UIMeshRenderer.h"

#include <algorithm>
#include <stdexcept>

namespace rummage {

void UIMeshRenderer::SetMesh(Triangles mesh, bool optimize)
{
    // The former mesh stays in place, as it does when the check below throws.
    if (mesh.vertices.empty() || mesh.indices.empty())
        return;
    if (mesh.indices.size() % 3 != 0 || std::ranges::max(mesh.indices) >= mesh.vertices.size())
        throw std::invalid_argument("the triangles do not fit the vertices");
    m_mesh = std::move(mesh);
    if (optimize)
        Optimize();
}

void UIMeshRenderer::Optimize()
{
    std::vector<PaintVertex> kept;
    std::vector<uint32_t> mapping;
    for (const PaintVertex& vertex : m_mesh.vertices) {
        // Compares positions alone, so a merged vertex gives up its other data. At x = 0, 0.05 and
        // 0.12 the second joins the first, but the third stays, being measured against kept
        // vertices only.
        const auto near = std::ranges::find_if(kept, [&](const PaintVertex& other) {
            return glm::distance(other.position, vertex.position) < OPTIMIZATION_DISTANCE_THRESHOLD;
        });
        // With no match this is the size of kept, the very index the vertex gets when it is pushed
        // below, so it must be taken first.
        mapping.push_back(uint32_t(near - kept.begin()));
        if (near == kept.end())
            kept.push_back(vertex);
    }
    for (uint32_t& index : m_mesh.indices)
        index = mapping[index];
    m_mesh.vertices = std::move(kept);
}

void UIMeshRenderer::setColor(Color color)
{
    for (PaintVertex& vertex : m_mesh.vertices)
        vertex.color = color;
}

void UIMeshRenderer::Draw(Painter& painter)
{
    // Faded on a copy, or the opacity would be multiplied in again at every draw.
    Triangles faded = m_mesh;
    for (PaintVertex& vertex : faded.vertices)
        vertex.color.a *= alpha();
    painter.Draw(faded);
}

} // namespace rummage
