/*
 * Uploads a model once as two meshes that share their buffers, the full one and behind it a coarse
 * silhouette, then draws many copies of either in a single call. The constructor records buffers
 * and attribute layout in a vertex array, so that drawing only refills the instance buffer and
 * picks a range of indices. A GL context must be current from construction to destruction.
 */
#include "engine/world/paint/GpuMesh.h"

#include "engine/render/Gl.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace rummage {
namespace {

constexpr float SILHOUETTE_CELLS = 3.99f;

/// Appends a coarse copy of the mesh, in which the outermost vertex of each cell of a grid stands for the others.
void AppendSilhouette(const Model& model, std::vector<ModelVertex>& vertices, std::vector<uint16_t>& indices)
{
    // A flat model has no extent along one axis; the lower limit keeps the division below finite.
    const Vec3 size = glm::max(model.boundsMax - model.boundsMin, Vec3(1e-4f));
    std::map<int, uint16_t> vertexOfCell;
    std::vector<uint16_t> standIns;
    for (const ModelVertex& vertex : model.vertices) {
        const glm::ivec3 cell = (vertex.position - model.boundsMin) / size * SILHOUETTE_CELLS;
        // Cells run from 0 to 3, so keys cannot clash: cell (3, 1, 2) gives 3 + 16 + 512 = 531.
        // The stored index counts from the start of `vertices`, full mesh included, and must fit
        // in 16 bits.
        const auto [entry, isNew] = vertexOfCell.emplace(cell.x + cell.y * 16 + cell.z * 256, vertices.size());
        if (isNew)
            vertices.push_back(vertex);
        else if (glm::length(vertex.position) > glm::length(vertices[entry->second].position))
            vertices[entry->second] = vertex;
        standIns.push_back(entry->second);
    }

    std::set<std::array<uint16_t, 3>> known;
    for (size_t i = 0; i + 2 < model.indices.size(); i += 3) {
        std::array corners{standIns[model.indices[i]], standIns[model.indices[i + 1]], standIns[model.indices[i + 2]]};
        // Rotating the smallest index to the front keeps the winding, and turns both (7, 3, 5) and
        // (5, 7, 3) into (3, 5, 7), so that the set recognises repeats.
        std::ranges::rotate(corners, std::ranges::min_element(corners));
        const bool collapsed = corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2];
        if (!collapsed && known.insert(corners).second)
            indices.insert(indices.end(), corners.begin(), corners.end());
    }
}

// Writes into the bound vertex array and captures the bound GL_ARRAY_BUFFER, so both must be bound
// first. Divisor 1 advances once per instance, 0 once per vertex.
void Attribute(GLuint location, int floats, size_t stride, size_t offset, GLuint divisor)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

} // namespace

GpuMesh::GpuMesh(const Model& model) : m_fullCount(model.indices.size())
{
    std::vector<ModelVertex> vertices = model.vertices;
    std::vector<uint16_t> indices = model.indices;
    AppendSilhouette(model, vertices, indices);
    m_silhouetteCount = indices.size() - m_fullCount;

    glGenVertexArrays(1, &m_array);
    glBindVertexArray(m_array);
    glGenBuffers(1, &m_indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &m_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
    for (GLuint i = 0; i < 3; ++i)
        Attribute(i, 3, sizeof(ModelVertex), i * sizeof(Vec3), 0);

    glGenBuffers(1, &m_instances);
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    for (GLuint i = 0; i < 5; ++i)
        Attribute(3 + i, 4, sizeof(MeshInstance), i * sizeof(Vec4), 1);
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh()
{
    const GLuint buffers[] = {m_vertices, m_indices, m_instances};
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &m_array);
}

void GpuMesh::Draw(std::span<const MeshInstance> instances, Detail detail) const
{
    const bool full = detail == Detail::FULL;
    // The silhouette's indices follow the full ones: after 300 full indices of two bytes each they
    // start at byte 600.
    const size_t offset = full ? 0 : m_fullCount * sizeof(uint16_t);
    glBindVertexArray(m_array);
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, full ? m_fullCount : m_silhouetteCount, GL_UNSIGNED_SHORT,
        reinterpret_cast<const void*>(offset), instances.size());
    Gl::CountDrawCall();
    glBindVertexArray(0);
}

} // namespace rummage
