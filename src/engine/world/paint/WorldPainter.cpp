#include "engine/world/paint/WorldPainter.h"

#include "engine/world/paint/WorldShaders.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace rummage {
namespace {

constexpr Size HEIGHT_MAP_SIZE{112, 224};
/// World units from black to white in the height map, as in the shaders.
constexpr float HEIGHT_MAP_RANGE = 12;
/// As a share of the viewport's width.
constexpr float OUTLINE_WIDTH = 0.009f;
constexpr int OUTLINE_COPIES = 10;

Gl::Shader Compile(std::string_view name, const WorldShaders::Source& source)
{
    return {name, source.vertex, source.fragment};
}

bool HasShadows(const DrawList& list)
{
    return list.shadowArea.floorArea() > 0;
}

void Use(const Gl::Shader& shader, const DrawList& list)
{
    const Bounds& area = list.shadowArea;
    const Vec3 size = glm::max(area.size(), Vec3(1e-3f));
    shader.Use();
    shader.Set("u_viewProjection", list.viewProjection);
    shader.Set("u_toEye", list.toEye);
    shader.Set("u_shadowArea", Vec4(area.min.x, area.min.z, 1 / size.x, 1 / size.z));
    shader.Set("u_shadowDepth", HasShadows(list) ? HEIGHT_MAP_RANGE : 0.f);
}

} // namespace

WorldPainter::WorldPainter()
    : m_lit(Compile("lit model", WorldShaders::LitModel(false))),
      m_dissolving(Compile("dissolving model", WorldShaders::LitModel(true))),
      m_outline(Compile("outline", WorldShaders::Outline())), m_plate(Compile("plate", WorldShaders::Plate())),
      m_heights(Compile("heights", WorldShaders::Heights())), m_blur(Compile("blur", WorldShaders::BlurHeights())),
      m_heightMap(HEIGHT_MAP_SIZE), m_halfBlurred(HEIGHT_MAP_SIZE)
{
    glGenVertexArrays(1, &m_plateArray);
    glBindVertexArray(m_plateArray);
    glGenBuffers(1, &m_plateCorners);
    glBindBuffer(GL_ARRAY_BUFFER, m_plateCorners);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

WorldPainter::~WorldPainter()
{
    glDeleteBuffers(1, &m_plateCorners);
    glDeleteVertexArrays(1, &m_plateArray);
}

void WorldPainter::Paint(const DrawList& list)
{
    Batches solid, dissolving, outlined;
    for (const ModelDraw& draw : list.models)
        Add(draw.look.dissolve > 0 ? dissolving : draw.look.outline ? outlined : solid, draw);

    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CW);
    if (HasShadows(list))
        PaintShadows(list);
    m_heightMap.texture().Bind();
    PaintPlates(list);

    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    PaintLit(m_lit, list, solid);
    PaintLit(m_dissolving, list, dissolving);
    if (!outlined.empty())
        PaintOutlines(list, outlined);

    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void WorldPainter::Add(Batches& batches, const ModelDraw& draw)
{
    auto batch = std::ranges::find(batches, draw.model, &Batch::model);
    if (batch == batches.end())
        batch = batches.insert(batch, {draw.model});
    const Mat4 rows = glm::transpose(draw.world);
    const ModelLook& look = draw.look;
    batch->instances.push_back({{rows[0], rows[1], rows[2]}, look.overlay, {look.darkness, look.dissolve, 0, 0}});
}

void WorldPainter::PaintShadows(const DrawList& list)
{
    Batches casters;
    for (const ModelDraw& draw : list.models) {
        if (draw.look.dissolve < 0.6f)
            Add(casters, draw);
    }

    Gl::TargetScope scope;
    m_heightMap.Clear(CLEAR);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    Use(m_heights, list);
    Draw(casters, GpuMesh::Detail::SILHOUETTE);

    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    m_blur.Use();
    const auto blur = [&](const Gl::RenderTarget& from, const Gl::RenderTarget& to, Vec2 direction) {
        to.Bind();
        from.texture().Bind();
        m_blur.Set("u_step", direction / Vec2(HEIGHT_MAP_SIZE));
        glDrawArrays(GL_TRIANGLES, 0, 3);
        Gl::CountDrawCall();
    };
    blur(m_heightMap, m_halfBlurred, {1, 0});
    blur(m_halfBlurred, m_heightMap, {0, 1});
}

void WorldPainter::PaintPlates(const DrawList& list)
{
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Use(m_plate, list);
    glBindVertexArray(m_plateArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_plateCorners);
    for (const PlateDraw& plate : list.plates) {
        const PlateLook& look = plate.look;
        const Vec2 reach = plate.size / 2.f + look.lift * 1.5f + 0.05f;
        const Vec2 quad[] = {-reach, {reach.x, -reach.y}, reach, -reach, reach, {-reach.x, reach.y}};
        const std::span<const Vec2> corners = plate.triangles.empty() ? quad : plate.triangles;
        m_plate.Set("u_world", plate.world);
        m_plate.Set("u_halfSize", plate.size / 2.f);
        m_plate.Set("u_top", look.top);
        m_plate.Set("u_bottom", look.bottom);
        m_plate.Set("u_border", look.border);
        m_plate.Set("u_edge", Vec4(look.cornerRadius, look.borderWidth, look.inset, look.lift));
        m_plate.Set("u_shadow", look.shadow);
        glBufferData(GL_ARRAY_BUFFER, corners.size_bytes(), corners.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, corners.size());
        Gl::CountDrawCall();
    }
    glBindVertexArray(0);
}

void WorldPainter::PaintOutlines(const DrawList& list, const Batches& batches)
{
    // Copies shifted all round give an even rim, where pushing vertices out would split at hard edges.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Vec2 width = 2 * OUTLINE_WIDTH * Vec2(1, float(viewport[2]) / viewport[3]);
    Batches rims;
    for (const Batch& batch : batches) {
        Batch& rim = rims.emplace_back(Batch{batch.model});
        for (MeshInstance instance : batch.instances) {
            for (int i = 0; i < OUTLINE_COPIES; ++i) {
                const float angle = 2 * PI * i / OUTLINE_COPIES;
                instance.effects = Vec4(0, 0, width * Vec2(std::cos(angle), std::sin(angle)));
                rim.instances.push_back(instance);
            }
        }
    }
    glDisable(GL_DEPTH_TEST);
    Use(m_outline, list);
    Draw(rims, GpuMesh::Detail::FULL);

    DrawList unshadowed{list.viewProjection, list.toEye};
    glClear(GL_DEPTH_BUFFER_BIT);
    PaintLit(m_lit, unshadowed, batches);
}

void WorldPainter::PaintLit(const Gl::Shader& shader, const DrawList& list, const Batches& batches)
{
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    Use(shader, list);
    Draw(batches, GpuMesh::Detail::FULL);
}

void WorldPainter::Draw(const Batches& batches, GpuMesh::Detail detail)
{
    for (const Batch& batch : batches)
        m_meshes.try_emplace(batch.model, *batch.model).first->second.Draw(batch.instances, detail);
}

} // namespace rummage
