// A model's mesh in GL buffers, drawn any number of times in one call.
#pragma once

#include "engine/models/Model.h"

#include <span>

namespace rummage {

/// What differs between the copies of one draw call.
struct MeshInstance {
    Vec4 rows[3]; ///< Of the world matrix.
    Vec4 overlay;
    Vec4 effects; ///< Darkness, dissolve, and 1 to be shadowed. For a rim, z and w are a shift on the screen.
};

class GpuMesh {
public:
    enum class Detail { FULL, SILHOUETTE };

    explicit GpuMesh(const Model& model);
    GpuMesh(const GpuMesh&) = delete;
    ~GpuMesh();

    /// Attributes 0 to 2 are a ModelVertex and 3 to 7 a MeshInstance.
    void Draw(std::span<const MeshInstance> instances, Detail detail) const;

private:
    unsigned m_array = 0;
    unsigned m_vertices = 0;
    unsigned m_indices = 0;
    unsigned m_instances = 0;
    int m_fullCount = 0;
    int m_silhouetteCount = 0;
};

} // namespace rummage
