/*
 * Turns a DrawList into GL calls in a fixed order: shadow map, rounded plates, then polygon plates
 * and models, either directly or through a multisampled canvas. Models are gathered into batches
 * by mesh, and meshes are uploaded when first drawn. The passes share GL state: the plate pass
 * binds the height map that the model passes read, and each pass relies on the blending, culling
 * and depth settings made by itself or the one before. Reordering them therefore needs care.
 */
#include "engine/world/paint/WorldPainter.h"

#include "engine/graphics/Pictures.h"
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

Size ViewportSize()
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    return {viewport[2], viewport[3]};
}

bool HasShadows(const DrawList& list)
{
    return list.shadowArea.floorArea() > 0;
}

/// The share of the viewport, 0 to 1, outside which nothing multisampled is drawn.
Rect SmoothedPart(const DrawList& list)
{
    // The corners of polygons are not measured, so one such plate claims the whole viewport.
    if (std::ranges::any_of(list.plates, [](const PlateDraw& plate) { return !plate.triangles.empty(); }))
        return {Vec2(0), Vec2(1)};

    // Starts inside out, so that the first projected corner replaces both ends.
    Rect part{Vec2(1), Vec2(0)};
    for (const ModelDraw& draw : list.models) {
        const Mat4 toClip = list.viewProjection * draw.world;
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of `corner` choose between the box's ends: 5 is binary 101, so x and z come
            // from the maximum and y from the minimum.
            const glm::bvec3 side(corner & 1, corner & 2, corner & 4);
            const Vec4 clip = toClip * Vec4(glm::mix(draw.model->boundsMin, draw.model->boundsMax, side), 1);
            // The limit on w prevents a division by zero or a flipped sign for corners at or
            // behind the eye. Halving and adding 0.5 takes -1 to 1 into 0 to 1, so 0.5 becomes
            // 0.75.
            const Vec2 point = Vec2(clip) / std::max(clip.w, 1e-3f) / 2.f + 0.5f;
            part = {glm::min(part.min, point), glm::max(part.max, point)};
        }
    }
    // Rims are shifted beyond the models' own boxes, so the part is widened before it is cut to
    // the viewport.
    return part.Expanded(Vec2(2 * OUTLINE_WIDTH)).Intersection({Vec2(0), Vec2(1)});
}

/// The unit of a plate's main texture; the height map has the first.
constexpr int MAIN_TEXTURE_UNIT = 1;
/// How sharp a main texture is made, in pixels for its longer side.
constexpr float MAIN_TEXTURE_PIXELS = 256;

void SetMainTexture(const Gl::Shader& shader, const PlateLook& look)
{
    const Sprite sprite = look.texture.empty() ? Sprite{} : Pictures::Get(look.texture, MAIN_TEXTURE_PIXELS);
    shader.Set("u_hasMainTex", sprite.texture ? 1.f : 0.f);
    // Its own unit even while unused, so that it never shares the height map's.
    shader.Set("u_mainTex", MAIN_TEXTURE_UNIT);
    if (!sprite.texture)
        return;
    // Half a texel in from the picture's edge, so that a tile does not pick up its neighbours in the atlas.
    const Vec2 span = sprite.uv.max - sprite.uv.min;
    // The sign moves inward even when the picture is flipped. In a texture 512 wide, 0.25 to 0.5
    // starts at about 0.251, and 0.5 to 0.25 at about 0.499.
    const Vec2 inset = glm::sign(span) * 0.5f / Vec2(sprite.texture->size());
    sprite.texture->Bind(MAIN_TEXTURE_UNIT);
    shader.Set("u_mainTexPart", Vec4(sprite.uv.min + inset, span - 2.f * inset));
    shader.Set("u_mainTexTiling", Vec4(look.textureTile, look.textureOffset));
}

// Makes the shader current and sets what the passes have in common. It must come before any other
// uniform of that shader is set.
void Use(const Gl::Shader& shader, const DrawList& list)
{
    const Bounds& area = list.shadowArea;
    // An area without extent would otherwise divide by zero below.
    const Vec3 size = glm::max(area.size(), Vec3(1e-3f));
    shader.Use();
    shader.Set("u_viewProjection", list.viewProjection);
    shader.Set("u_toEye", list.toEye);
    // The shader subtracts the corner and multiplies by the reciprocal size: in an area from -4 to
    // 4, a ground point at x = 2 lands at (2 + 4) / 8 = 0.75.
    shader.Set("u_shadowArea", Vec4(area.min.x, area.min.z, 1 / size.x, 1 / size.z));
    // Zero cancels whatever the height map still holds from an earlier list, since the shaders
    // multiply their readings by it.
    shader.Set("u_shadowDepth", HasShadows(list) ? HEIGHT_MAP_RANGE : 0.f);
}

} // namespace

WorldPainter::LazyShader::LazyShader(std::string name, WorldShaders::Source source)
    : m_name(std::move(name)), m_source(std::move(source))
{
}

const Gl::Shader& WorldPainter::LazyShader::operator*() const
{
    if (!m_shader)
        m_shader.emplace(m_name, m_source.vertex, m_source.fragment);
    return *m_shader;
}

WorldPainter::WorldPainter()
    : m_lit("lit model", WorldShaders::LitModel(false)), m_dissolving("dissolving model", WorldShaders::LitModel(true)),
      m_outline("outline", WorldShaders::Outline()), m_plate("plate", WorldShaders::Plate()),
      m_plainPlate("plain plate", WorldShaders::PlainPlate()), m_heights("heights", WorldShaders::Heights()),
      m_blur("blur", WorldShaders::BlurHeights()), m_heightMap(HEIGHT_MAP_SIZE), m_halfBlurred(HEIGHT_MAP_SIZE),
      m_isSoftware(Gl::isSoftware())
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

// Sets the winding back at the end, but leaves the scissor test off, and blending, culling and
// depth test as the last pass had them. Callers must set those for themselves.
void WorldPainter::Paint(const DrawList& list)
{
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CW);
    // Comes first because plates and models both read the finished map.
    if (HasShadows(list))
        PaintShadows(list);

    // Rounded plates smooth their own edges, and cover too many pixels to be multisampled as well. Drawn on the
    // processor, the models go without smoothing, which would take most of the frame.
    PaintPlates(list, false);
    // Polygon plates follow all rounded ones, so the list's order holds within each of the two
    // kinds. The direct way needs a depth buffer in the caller's target.
    if (list.isSupersampled || m_isSoftware) {
        PaintPlates(list, true);
        PaintModels(list);
    } else {
        PaintSmoothed(list);
    }
    glFrontFace(GL_CCW);
}

void WorldPainter::PaintSmoothed(const DrawList& list)
{
    // The canvas is kept between calls and rebuilt only when the viewport's size differs.
    if (const Size size = ViewportSize(); !m_smooth || m_smooth->size() != size)
        m_smooth.emplace(size);
    {
        Gl::TargetScope scope;
        m_smooth->Begin();
        PaintPlates(list, true);
        PaintModels(list);
    }
    // Runs after the scope has closed, since it blends into the target that the caller had bound.
    m_smooth->Composite(SmoothedPart(list));
}

void WorldPainter::PaintModels(const DrawList& list)
{
    Batches solid, dissolving, outlined;
    // Dissolving wins over an outline: a model with dissolve 0.3 and an outline gets no rim.
    for (const ModelDraw& draw : list.models)
        Add(draw.look.dissolve > 0 ? dissolving : draw.look.outline ? outlined : solid, draw);

    PaintLit(*m_lit, list, solid);
    // Skipping empty groups also avoids compiling their shaders.
    if (!dissolving.empty())
        PaintLit(*m_dissolving, list, dissolving);
    if (!outlined.empty())
        PaintOutlines(list, outlined);
}

// Finds the batch by the model's address, or starts one, so that copies of a mesh share a draw
// call. Batches keep the order in which models first appear.
void WorldPainter::Add(Batches& batches, const ModelDraw& draw)
{
    auto batch = std::ranges::find(batches, draw.model, &Batch::model);
    if (batch == batches.end())
        batch = batches.insert(batch, {draw.model});
    // GLM stores columns, so the transpose gives rows. The fourth, (0, 0, 0, 1) for a world
    // matrix, is left out and the shader does without it.
    const Mat4 rows = glm::transpose(draw.world);
    const ModelLook& look = draw.look;
    batch->instances.push_back(
        {{rows[0], rows[1], rows[2]}, look.overlay, {look.darkness, look.dissolve, look.shadowed && !look.outline, 0}});
}

void WorldPainter::PaintShadows(const DrawList& list)
{
    Batches casters;
    for (const ModelDraw& draw : list.models) {
        // The shadow goes all at once: at dissolve 0.59 it is whole, at 0.6 gone.
        if (draw.look.dissolve < 0.6f)
            Add(casters, draw);
    }

    Gl::TargetScope scope;
    m_heightMap.Clear(CLEAR);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    Use(*m_heights, list);
    Draw(casters, GpuMesh::Detail::SILHOUETTE);

    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    m_blur->Use();
    m_blur->Set("u_part", Vec4(0, 0, 1, 1));
    // Blurs across into the second target, then down and back into the height map, so neither pass
    // reads the texture it writes. One step is one texel.
    const auto blur = [&](const Gl::RenderTarget& from, const Gl::RenderTarget& to, Vec2 direction) {
        to.Bind();
        from.texture().Bind();
        m_blur->Set("u_step", direction / Vec2(HEIGHT_MAP_SIZE));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        Gl::CountDrawCall();
    };
    blur(m_heightMap, m_halfBlurred, {1, 0});
    blur(m_halfBlurred, m_heightMap, {0, 1});
}

void WorldPainter::PaintPlates(const DrawList& list, bool polygons)
{
    // Also serves the models painted afterwards, which bind no map themselves. It stands before
    // the loop, so it happens even without plates.
    m_heightMap.texture().Bind();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(m_plateArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_plateCorners);
    for (const PlateDraw& plate : list.plates) {
        if (plate.triangles.empty() == polygons)
            continue;
        const PlateLook& look = plate.look;
        // The sum stands for "all are zero", which holds as long as none is negative.
        const bool isPlain = look.cornerRadius + look.borderWidth + look.inset + look.lift + look.shadow == 0;
        const Gl::Shader& shader = *(isPlain ? m_plainPlate : m_plate);
        Use(shader, list);
        // Leaves room outside the plate for its soft edge and drop shadow. With no inset the
        // shadow ends 1.45 lifts away, so a lift of 0.2 needs 0.29 and gets 0.35.
        const Vec2 reach = plate.size / 2.f + (isPlain ? 0 : look.lift * 1.5f + 0.05f);
        const Vec2 quad[] = {-reach, {reach.x, -reach.y}, reach, -reach, reach, {-reach.x, reach.y}};
        const std::span<const Vec2> corners = plate.triangles.empty() ? quad : plate.triangles;
        shader.Set("u_world", plate.world);
        shader.Set("u_halfSize", plate.size / 2.f);
        shader.Set("u_top", look.top);
        shader.Set("u_bottom", look.bottom);
        shader.Set("u_border", look.border);
        shader.Set("u_edge", Vec4(look.cornerRadius, look.borderWidth, look.inset, look.lift));
        shader.Set("u_shadow", look.shadow);
        SetMainTexture(shader, look);
        glBufferData(GL_ARRAY_BUFFER, corners.size_bytes(), corners.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, corners.size());
        Gl::CountDrawCall();
    }
    glBindVertexArray(0);
}

void WorldPainter::PaintOutlines(const DrawList& list, const Batches& batches)
{
    // Copies shifted all round give an even rim, where pushing vertices out would split at hard edges.
    const Vec2 viewport = ViewportSize();
    // Clip space is 2 wide, hence the factor, and the ratio makes the rim even in pixels. At 1200
    // by 800 the shift is 0.018 across and 0.027 up, 10.8 pixels either way.
    const Vec2 width = 2 * OUTLINE_WIDTH * Vec2(1, viewport.x / viewport.y);
    Batches rims;
    for (const Batch& batch : batches) {
        Batch& rim = rims.emplace_back(Batch{batch.model});
        // Taken by value, so that the batch keeps its own effects for the lit pass below.
        for (MeshInstance instance : batch.instances) {
            for (int i = 0; i < OUTLINE_COPIES; ++i) {
                const float angle = 2 * PI * i / OUTLINE_COPIES;
                instance.effects = Vec4(0, 0, width * Vec2(std::cos(angle), std::sin(angle)));
                rim.instances.push_back(instance);
            }
        }
    }
    // Rims show over models already painted, and with the test off they write no depth either.
    glDisable(GL_DEPTH_TEST);
    Use(*m_outline, list);
    Draw(rims, GpuMesh::Detail::FULL);

    // Forgets the depth of the other models, so that outlined ones cover them even from behind.
    // Among themselves they still sort by depth.
    glClear(GL_DEPTH_BUFFER_BIT);
    PaintLit(*m_lit, list, batches);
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
    // Builds the mesh in place the first time a model is seen. The key is its address and the
    // upload is never repeated, so a model must stay put and unchanged while the painter lives.
    for (const Batch& batch : batches)
        m_meshes.try_emplace(batch.model, *batch.model).first->second.Draw(batch.instances, detail);
}

} // namespace rummage
