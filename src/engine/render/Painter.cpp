/*
 * Turns shapes and sprites into premultiplied triangles on the processor and gathers them into
 * batches for GL. Begin sets the view, Place sets the transform, opacity and cuts for what
 * follows, and each Draw skips what cannot be seen and passes the rest to Add. Add moves vertices
 * into view units, clips them against m_cuts and appends them to the batch. A change of texture
 * flushes the batch first, so shapes land in the order they were drawn. The last batch waits for
 * an explicit Flush, which must come before the next Begin because it uses the current view and
 * viewport.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include <cfloat>

namespace rummage {
namespace {

/// A flat shape that covers this share of the view is worth a draw call of its own, with no texture to read.
constexpr float PLAIN_BATCH_SHARE = 0.12f;
// Spread over a full circle, so each rounded corner gets 8 straight cuts.
constexpr int MASK_FACETS = 32;

// Here view holds the centre and 2 / size, which takes the view to GL's -1 to 1. In a view from 0
// to 200, x = 150 becomes (150 - 100) * 2 / 200 = 0.5.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 ink;
uniform vec4 view;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vInk;
void main()
{
    vUv = uv;
    vColor = color;
    vInk = ink;
    gl_Position = vec4((position - view.xy) * view.zw, 0.0, 1.0);
})";

// vInk is contrast, offset, silhouette and greyscale. With contrast 8 and offset -3.5, a
// silhouette is empty up to alpha 0.4375, half covered at 0.5 and solid from 0.5625. The grey
// weights add up to 1, so grey paint stays premultiplied.
constexpr const char* TEXTURED_SHADER = R"(
uniform sampler2D atlas;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vInk;
out vec4 result;
void main()
{
    vec4 texel = texture(atlas, vUv);
    vec4 paint = vColor * mix(texel, vec4(clamp(texel.a * vInk.x + vInk.y, 0.0, 1.0)), vInk.z);
    result = vec4(mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.299, 0.587, 0.114))), vInk.w), paint.a);
})";

constexpr const char* PLAIN_SHADER = R"(
in vec4 vColor;
out vec4 result;
void main()
{
    result = vColor;
})";

// Positive on the side that is kept. It is a true distance only for a normal of length 1, but the
// callers use just its sign and the ratio of two depths, so PushCut may leave normals scaled.
float DepthInside(const HalfPlane& half, Vec2 point)
{
    return (point.x - half.point.x) * half.normal.x + (point.y - half.point.y) * half.normal.y;
}

// A shape without vertices gives an inside-out rectangle, with min above max.
Rect BoundsOf(const Triangles& shape)
{
    Rect bounds{Vec2(FLT_MAX), Vec2(-FLT_MAX)};
    for (const PaintVertex& vertex : shape.vertices) {
        bounds.min = {std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)};
        bounds.max = {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)};
    }
    return bounds;
}

float AreaOf(const Rect& rect)
{
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

} // namespace

// Indices count from the vertices already there, so quads can pile up in one shape: the second
// uses 4, 5, 6 and 4, 6, 7.
void Triangles::AddQuad(const Rect& rect, Color top, Color bottom)
{
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.push_back({rect.min, bottom, {0, 0}});
    vertices.push_back({{rect.max.x, rect.min.y}, bottom, {1, 0}});
    vertices.push_back({rect.max, top, {1, 1}});
    vertices.push_back({{rect.min.x, rect.max.y}, top, {0, 1}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Triangles::Clear()
{
    vertices.clear();
    indices.clear();
}

Painter::Painter()
    : m_textured("Painter", VERTEX_SHADER, TEXTURED_SHADER), m_plain("Painter, plain", VERTEX_SHADER, PLAIN_SHADER)
{
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(2, m_buffers);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    // The vertex array remembers the index buffer and the attributes, so Flush need not set them
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    const auto attribute = [](GLuint location, GLint floats, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 4, offsetof(Vertex, ink));
    glBindVertexArray(0);
}

Painter::~Painter()
{
    glDeleteBuffers(2, m_buffers);
    glDeleteVertexArrays(1, &m_vertexArray);
}

void Painter::Begin(const Rect& view, const Rect& viewport)
{
    m_view = view;
    m_viewport = viewport;
    Place({});
}

// Replaces everything set by the Place before it, cuts included, so CutCorners and PushCut must
// come after it.
void Painter::Place(const Placement& placement)
{
    m_xAxis = placement.transform[0];
    m_yAxis = placement.transform[1];
    m_origin = placement.transform[3];
    // The longer axis decides. With an axis of length 2 and a view 540 wide over 1080 pixels, one
    // unit is 2 * 1080 / 540 = 4 pixels.
    m_pixelsPerUnit = std::max(glm::length(m_xAxis), glm::length(m_yAxis)) * m_viewport.width() / m_view.width();
    m_opacity = placement.opacity;
    m_greyscale = placement.greyscale;
    m_sink = placement.sink;
    m_visible = placement.clip ? placement.clip->Intersection(m_view) : m_view;
    m_cuts.clear();
    // A clip that covers the whole view needs no cuts, since GL drops what falls outside the
    // viewport.
    if (placement.clip && m_visible != m_view) {
        const Rect& clip = *placement.clip;
        m_cuts = {{clip.min, {1, 0}}, {clip.min, {0, 1}}, {clip.max, {-1, 0}}, {clip.max, {0, -1}}};
    }
}

// Adds cuts that touch each corner's arc, so the outline stays just outside the true curve. Do not
// call it between PushCut and PopCut, which removes only the last cut.
void Painter::CutCorners(const Rect& rect, float radius)
{
    const Vec2 half = rect.size() / 2.f;
    // A radius of 40 on a 100 by 60 rectangle becomes 30, so opposite arcs cannot overlap.
    radius = std::min({radius, half.x, half.y});
    for (int facet = 0; facet < MASK_FACETS; ++facet) {
        // The half step keeps facets off the axes, where sign could be 0 and put the arc's centre
        // midway along a side.
        const float angle = 2 * PI * (facet + 0.5f) / MASK_FACETS;
        const Vec2 outward(std::cos(angle), std::sin(angle));
        m_cuts.push_back({rect.center() + glm::sign(outward) * (half - radius) + outward * radius, -outward});
    }
}

// Carries the line itself into the view and takes a fresh perpendicular, because a transformed
// normal is no longer perpendicular under uneven scaling. Mirroring swaps the sides of the line,
// so the result is then negated.
void Painter::PushCut(const HalfPlane& half)
{
    const Vec2 point = ToView(half.point);
    const Vec2 along = ToView(half.point + Vec2(half.normal.y, -half.normal.x)) - point;
    const bool isMirrored = m_xAxis.x * m_yAxis.y < m_xAxis.y * m_yAxis.x;
    m_cuts.push_back({point, Vec2(-along.y, along.x) * (isMirrored ? -1.f : 1.f)});
}

// The upright box round the transformed rectangle: 30 by 10 after a quarter turn is 10 by 30.
Rect Painter::BoundsInView(const Rect& rect) const
{
    return Rect::Around(ToView(rect.center()), glm::abs(m_xAxis) * rect.width() + glm::abs(m_yAxis) * rect.height());
}

bool Painter::Reaches(const Rect& rect) const
{
    return m_opacity > 0 && m_pixelsPerUnit > 1e-4f && BoundsInView(rect).Overlaps(m_visible);
}

// Uses the plain shader for large shapes, and for small ones that follow in an unfinished plain
// batch, which saves a switch. Grey shapes take the atlas's white sprite instead, as the plain
// shader has no greyscale.
void Painter::Draw(const Triangles& shape)
{
    const Rect bounds = BoundsOf(shape);
    if (shape.indices.empty() || !Reaches(bounds))
        return;
    const bool isLarge = AreaOf(BoundsInView(bounds).Intersection(m_visible)) > PLAIN_BATCH_SHARE * AreaOf(m_view);
    const bool continuesPlainBatch = !m_texture && !m_indices.empty();
    Add(shape, Atlas::instance().white(), {}, m_greyscale == 0 && (isLarge || continuesPlainBatch));
}

void Painter::Draw(const Triangles& shape, const Sprite& sprite, const Ink& ink)
{
    if (sprite.texture && !shape.indices.empty() && Reaches(BoundsOf(shape)))
        Add(shape, sprite, ink, false);
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color top, Color bottom, const Ink& ink)
{
    m_quad.Clear();
    m_quad.AddQuad(rect, top, bottom);
    Draw(m_quad, sprite, ink);
}

void Painter::UseTexture(const Gl::Texture* texture)
{
    if (texture != m_texture)
        Flush();
    m_texture = texture;
}

void Painter::Add(const Triangles& shape, const Sprite& sprite, const Ink& ink, bool isPlain)
{
    // Must come before the vertices are counted, since a flush empties them and the index offset
    // would be stale.
    UseTexture(isPlain ? nullptr : sprite.texture);
    const auto first = static_cast<uint32_t>(m_vertices.size());
    const Vec4 packedInk{ink.contrast, ink.offset, ink.silhouette, m_greyscale};
    bool isCut = false;
    for (const PaintVertex& vertex : shape.vertices) {
        const Vec2 position = ToView(vertex.position);
        const float alpha = Clamp01(vertex.color.a * m_opacity);
        // Zero alpha with the colour kept makes the blend in Flush add to what is there instead of
        // covering it.
        const Color color(Vec3(vertex.color) * alpha, ink.additive ? 0 : alpha);
        m_vertices.push_back({position, sprite.uv.PointAt(vertex.uv), color, packedInk});
        // The cuts together bound a convex area, so if no vertex is outside, no triangle is either
        // and clipping can be skipped.
        for (const HalfPlane& cut : m_cuts)
            isCut = isCut || DepthInside(cut, position) < 0;
    }
    if (!isCut) {
        for (uint32_t index : shape.indices)
            m_indices.push_back(first + index);
        return;
    }
    for (size_t i = 0; i + 3 <= shape.indices.size(); i += 3)
        AddCutTriangle(std::span(shape.indices).subspan(i).first<3>(), first);
}

// Trims the triangle by one cut after another, keeping inside corners and adding a vertex where an
// edge crosses. The polygon refers to vertices by index because m_vertices grows meanwhile. Once
// nothing is left, the remaining cuts pass over it and no indices are added.
void Painter::AddCutTriangle(std::span<const uint32_t, 3> corners, uint32_t first)
{
    std::vector<uint32_t> polygon{first + corners[0], first + corners[1], first + corners[2]}, kept;
    for (const HalfPlane& cut : m_cuts) {
        const auto isInside = [&](uint32_t index) { return DepthInside(cut, m_vertices[index].position) >= 0; };
        if (std::ranges::all_of(polygon, isInside))
            continue;
        kept.clear();
        for (size_t i = 0; i < polygon.size(); ++i) {
            uint32_t from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            if (isInside(from))
                kept.push_back(from);
            if (isInside(from) == isInside(to))
                continue;
            // Both triangles of an edge must find the very same point, or a crack shows between them.
            if (!isInside(from))
                std::swap(from, to);
            const Vertex a = m_vertices[from], b = m_vertices[to];
            // The swap made a the inside end, so the divisor is above 0. Depths 3 and -1 give t =
            // 3 / 4.
            const float depth = DepthInside(cut, a.position), t = depth / (depth - DepthInside(cut, b.position));
            kept.push_back(static_cast<uint32_t>(m_vertices.size()));
            m_vertices.push_back(
                {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t), a.ink});
        }
        polygon.swap(kept);
    }
    // A cut triangle stays convex, so a fan from its first corner fills it: 5 corners make 3
    // triangles.
    for (size_t i = 2; i < polygon.size(); ++i)
        m_indices.insert(m_indices.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

// Sets the GL state it relies on every time, as other drawing may have changed it, and does not
// restore it.
void Painter::Flush()
{
    if (!m_indices.empty()) {
        const Size corner = glm::round(m_viewport.min), size = glm::round(m_viewport.size());
        glViewport(corner.x, corner.y, size.x, size.y);
        for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST})
            glDisable(feature);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        const Gl::Shader& shader = m_texture ? m_textured : m_plain;
        shader.Use();
        shader.Set("view", Vec4(m_view.center(), 2.f / m_view.size()));
        // The atlas sampler is left at its initial 0, which matches Bind's default unit.
        if (m_texture)
            m_texture->Bind();

        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, std::span(m_vertices).size_bytes(), m_vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(m_indices).size_bytes(), m_indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_INT, nullptr);
        Gl::CountDrawCall();
        glBindVertexArray(0);
    }
    // Outside the test, because triangles that were cut away entirely leave vertices without
    // indices.
    m_vertices.clear();
    m_indices.clear();
}

} // namespace rummage
