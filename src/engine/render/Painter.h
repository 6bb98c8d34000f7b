// What a Graphic draws with: coloured triangles and sprites, in its own units, gathered into few draw calls.
// Shapes, clipping and soft edges are worked out here and not in the shader, which must stay cheap for software GL.
#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Atlas.h"

#include <optional>
#include <span>
#include <vector>

namespace rummage {

struct PaintVertex {
    Vec2 position{0};
    Color color = WHITE;
    Vec2 uv{0}; ///< A fraction of the sprite, from its bottom left corner.
};

/// Three indices make each one.
struct Triangles {
    void AddQuad(const Rect& rect, Color top, Color bottom);
    void Clear();

    std::vector<PaintVertex> vertices;
    std::vector<uint32_t> indices;
};

/// How a sprite's pixels become paint.
struct Ink {
    /// Only the sprite's alpha is used, as alpha * contrast + offset. This also turns a distance field into an edge.
    bool silhouette = false;
    float contrast = 1;
    float offset = 0;
    bool additive = false;
};

/// The side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

class Painter {
public:
    /// Where a graphic is and what lies over it.
    struct Placement {
        Mat4 transform{1}; ///< From the graphic's units to the view's.
        float opacity = 1;
        std::optional<Rect> clip; ///< In the view's units.
        float greyscale = 0;
        float sink = 0; ///< How far a pressed button has gone down.
    };

    Painter();
    Painter(const Painter&) = delete;
    ~Painter();

    /// Starts on whatever target is bound: `view` is stretched over the pixels of `viewport`.
    void Begin(const Rect& view, const Rect& viewport);
    void Place(const Placement& placement);
    /// Sends what has been gathered to GL.
    void Flush();

    /// 0 is full colour and 1 is grey, until the next Place.
    void setGreyscale(float amount) { m_greyscale = amount; }
    float greyscale() const { return m_greyscale; }

    float sink() const { return m_sink; }

    /// Until the next Place, paints nothing in the corners that rounding `rect` takes off. In the view's units.
    void CutCorners(const Rect& rect, float radius);

    /// Until the matching PopCut, paints only inside `half`.
    void PushCut(const HalfPlane& half);
    void PopCut() { m_cuts.pop_back(); }

    /// Pixels to one of the graphic's units.
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    /// False when nothing inside `rect` could be seen.
    bool Reaches(const Rect& rect) const;

    void Draw(const Triangles& shape);
    void Draw(const Triangles& shape, const Sprite& sprite, const Ink& ink = {});
    void Draw(const Sprite& sprite, const Rect& rect, Color top, Color bottom, const Ink& ink = {});

private:
    /// In the view's units, with a premultiplied colour.
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
        Vec4 ink; ///< Contrast, offset, silhouette, greyscale.
    };

    Vec2 ToView(Vec2 point) const { return m_origin + m_xAxis * point.x + m_yAxis * point.y; }
    Rect BoundsInView(const Rect& rect) const;
    void UseTexture(const Gl::Texture* texture);
    void Add(const Triangles& shape, const Sprite& sprite, const Ink& ink, bool isPlain);
    void AddCutTriangle(std::span<const uint32_t, 3> corners, uint32_t first);

    Gl::Shader m_textured;
    Gl::Shader m_plain;
    unsigned m_vertexArray = 0;
    unsigned m_buffers[2]{};

    Rect m_view;
    Rect m_viewport;
    Rect m_visible;
    Vec2 m_origin{0}, m_xAxis{1, 0}, m_yAxis{0, 1};
    float m_pixelsPerUnit = 1;
    float m_opacity = 1;
    float m_greyscale = 0;
    float m_sink = 0;
    std::vector<HalfPlane> m_cuts;

    const Gl::Texture* m_texture = nullptr; ///< Null while the batch is for the plain shader.
    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
    Triangles m_quad;
};

} // namespace rummage
