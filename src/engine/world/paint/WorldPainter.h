// Paints a DrawList into whatever target is bound: plates, then models with one call for each kind, then the outlined
// ones on top. It owns every GL object of the 3D world, so nothing else of the world needs a context.
#pragma once

#include "engine/render/Gl.h"
#include "engine/world/paint/DrawList.h"
#include "engine/world/paint/GpuMesh.h"
#include "engine/world/paint/SmoothTarget.h"
#include "engine/world/paint/WorldShaders.h"

#include <optional>
#include <unordered_map>

namespace rummage {

class WorldPainter {
public:
    WorldPainter();
    WorldPainter(const WorldPainter&) = delete;
    ~WorldPainter();

    /// Covers the current viewport.
    void Paint(const DrawList& list);

private:
    struct Batch {
        const Model* model;
        std::vector<MeshInstance> instances;
    };
    using Batches = std::vector<Batch>;

    /// Compiled when first used: a portrait, which the first frame of a game draws, needs only one.
    class LazyShader {
    public:
        LazyShader(std::string name, WorldShaders::Source source);
        const Gl::Shader& operator*() const;
        const Gl::Shader* operator->() const { return &**this; }

    private:
        std::string m_name;
        WorldShaders::Source m_source;
        mutable std::optional<Gl::Shader> m_shader;
    };

    static void Add(Batches& batches, const ModelDraw& draw);

    void PaintShadows(const DrawList& list);
    void PaintPlates(const DrawList& list, bool polygons);
    /// Plates with polygons and models, multisampled.
    void PaintSmoothed(const DrawList& list);
    void PaintModels(const DrawList& list);
    void PaintOutlines(const DrawList& list, const Batches& batches);
    void PaintLit(const Gl::Shader& shader, const DrawList& list, const Batches& batches);
    void Draw(const Batches& batches, GpuMesh::Detail detail);

    LazyShader m_lit, m_dissolving, m_outline, m_plate, m_plainPlate, m_heights, m_blur;
    Gl::RenderTarget m_heightMap, m_halfBlurred;
    std::unordered_map<const Model*, GpuMesh> m_meshes;
    std::optional<SmoothTarget> m_smooth;
    bool m_isSoftware;
    unsigned m_plateArray = 0;
    unsigned m_plateCorners = 0;
};

} // namespace rummage
