// Owners of GL objects, and the count of draw calls. All need the context that Video opens.
// Code that draws includes <GLES3/gl3.h> in its .cpp and sets the state (blend, depth, cull) that it relies on.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <string>
#include <string_view>

namespace rummage::Gl {

class Shader {
public:
    /// The sources leave out the version and precision lines. One that does not compile logs an error with `name`.
    Shader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    Shader(const Shader&) = delete;
    ~Shader();

    void Use() const;

    /// Sets a uniform of this shader, which must be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

    unsigned id() const { return m_id; }

private:
    unsigned m_id;
};

/// Filtered linearly and clamped at its edges.
class Texture {
public:
    enum class Format { RGBA, RED };

    explicit Texture(Size size, Format format = Format::RGBA);
    /// The bitmap's top row is at v = 0.
    explicit Texture(const Bitmap& bitmap);
    Texture(const Texture&) = delete;
    ~Texture();

    /// Replaces a rectangle with tightly packed pixels of the texture's format.
    void Write(Size origin, Size size, const void* pixels);
    void Bind(int unit = 0) const;

    unsigned id() const { return m_id; }
    Size size() const { return m_size; }

private:
    unsigned m_id = 0;
    Size m_size;
    Format m_format;
};

/// A texture to draw into, with a depth buffer.
class RenderTarget {
public:
    explicit RenderTarget(Size size);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    /// Sends drawing here, with the viewport over all of it.
    void Bind() const;
    /// Binds, and clears colour and depth.
    void Clear(Color color) const;
    /// What has been drawn, which is taken to be premultiplied.
    Bitmap Read() const;

    const Texture& texture() const { return m_color; }
    Size size() const { return m_color.size(); }

private:
    Texture m_color;
    unsigned m_framebuffer = 0;
    unsigned m_depth = 0;
};

/// Puts back the framebuffer and viewport when it ends: for drawing elsewhere in the middle of a frame.
class TargetScope {
public:
    TargetScope();
    TargetScope(const TargetScope&) = delete;
    ~TargetScope();

private:
    int m_framebuffer = 0;
    int m_viewport[4]{};
};

/// Clears the colour and depth of whatever is bound.
void Clear(Color color);
/// Waits until everything drawn so far has reached its target.
void Finish();
/// Whether the processor draws, rather than a graphics chip: then multisampling costs far more than it shows.
bool isSoftware();

/// Call beside every glDraw*.
void CountDrawCall();
/// The draw calls of this run so far.
int drawCallCount();

} // namespace rummage::Gl
