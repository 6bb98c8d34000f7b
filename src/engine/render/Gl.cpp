/*
 * Wraps GL shaders, textures and framebuffers in objects that free them, and reads back what was
 * drawn. Constructors make the GL objects and destructors delete them, so both need the context. A
 * failed compile, link or framebuffer check is logged and not thrown, so the object still exists
 * afterwards but cannot draw properly. GL's own bindings are the shared state: uniforms go to the
 * program in use, and texture calls leave their texture bound. TargetScope saves the framebuffer
 * and viewport around work on another target.
 */
#include "engine/render/Gl.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace rummage::Gl {
namespace {

PerRun<int> s_drawCalls;

// Compiles one stage for a program that the caller links afterwards. A stage that failed is
// attached all the same, so linking fails too and logs a second error.
void Attach(GLuint program, GLenum stage, std::string_view name, std::string_view source)
{
    // GLSL ES wants the version on the very first line. The #line makes the driver's messages
    // count lines from the caller's source.
    const std::string text = "#version 300 es\nprecision highp float;\n#line 1\n" + std::string(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[2048] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        Log::Error("[Shader] {} ({}): {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", reason);
    }
    glAttachShader(program, shader);
    // While the shader is attached this only marks it; GL frees it along with the program.
    glDeleteShader(shader);
}

} // namespace

Shader::Shader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : m_id(glCreateProgram())
{
    Attach(m_id, GL_VERTEX_SHADER, name, vertexSource);
    Attach(m_id, GL_FRAGMENT_SHADER, name, fragmentSource);
    glLinkProgram(m_id);
    GLint linked = 0;
    glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[2048] = "";
        glGetProgramInfoLog(m_id, sizeof reason, nullptr, reason);
        Log::Error("[Shader] {}: {}", name, reason);
    }
}

Shader::~Shader()
{
    glDeleteProgram(m_id);
}

void Shader::Use() const
{
    glUseProgram(m_id);
}

// The location is looked up in m_id, but glUniform writes to the program in use, so without Use
// the value lands in another shader. A name that the program lacks gives -1, which GL ignores
// silently.
void Shader::Set(const char* uniform, int value) const
{
    glUniform1i(glGetUniformLocation(m_id, uniform), value);
}

void Shader::Set(const char* uniform, float value) const
{
    glUniform1f(glGetUniformLocation(m_id, uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) const
{
    glUniform2fv(glGetUniformLocation(m_id, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, Vec3 value) const
{
    glUniform3fv(glGetUniformLocation(m_id, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, Vec4 value) const
{
    glUniform4fv(glGetUniformLocation(m_id, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const Mat4& value) const
{
    glUniformMatrix4fv(glGetUniformLocation(m_id, uniform), 1, GL_FALSE, &value[0].x);
}

// The storage is fixed in size, has a single level and holds undefined pixels until Write or a
// render target fills it. Both sides must be at least 1.
Texture::Texture(Size size, Format format) : m_size(size), m_format(format)
{
    glGenTextures(1, &m_id);
    glBindTexture(GL_TEXTURE_2D, m_id);
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::RGBA ? GL_RGBA8 : GL_R8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.size)
{
    Write({0, 0}, bitmap.size, bitmap.pixels.data());
}

Texture::~Texture()
{
    glDeleteTextures(1, &m_id);
}

void Texture::Write(Size origin, Size size, const void* pixels)
{
    glBindTexture(GL_TEXTURE_2D, m_id);
    // By default GL takes each row to start at a multiple of 4 bytes. A RED row of 3 pixels has 3
    // bytes, so later rows would be read from the wrong place.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, m_format == Format::RGBA ? GL_RGBA : GL_RED,
        GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_id);
    // The constructor and Write bind to the active unit, so going back to 0 keeps them from
    // replacing a texture on a higher one.
    glActiveTexture(GL_TEXTURE0);
}

RenderTarget::RenderTarget(Size size) : m_color(size)
{
    // Making the target binds its framebuffer, and this gives the caller's back at the end.
    TargetScope scope;
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("[RenderTarget] Cannot draw into {}x{} pixels", size.x, size.y);
}

RenderTarget::~RenderTarget()
{
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_depth);
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, size().x, size().y);
}

void RenderTarget::Clear(Color color) const
{
    Bind();
    Gl::Clear(color);
}

Bitmap RenderTarget::Read() const
{
    TargetScope scope;
    Bind();
    Bitmap bitmap(size());
    glReadPixels(0, 0, size().x, size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL returns the bottom row first and a Bitmap starts at the top. With 5 rows, 0 swaps with 4
    // and 1 with 3, and row 2 stays.
    for (int top = 0, bottom = size().y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&bitmap.at(0, top), &bitmap.at(0, top) + size().x, &bitmap.at(0, bottom));
    bitmap.Unpremultiply();
    return bitmap;
}

TargetScope::TargetScope()
{
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_framebuffer);
    glGetIntegerv(GL_VIEWPORT, m_viewport);
}

TargetScope::~TargetScope()
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
}

void Clear(Color color)
{
    // glClear obeys the scissor and the depth mask, so either could leave old pixels or depth
    // behind. Both stay changed afterwards.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // Targets hold premultiplied colour: red at alpha 0.5 is cleared to (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Finish()
{
    glFinish();
}

bool isSoftware()
{
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // GL gives null when no context is current, which then counts as not software.
    const std::string_view name = renderer ? renderer : "";
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "Software", "SwiftShader"},
        [&](std::string_view software) { return name.find(software) != name.npos; });
}

void CountDrawCall()
{
    ++*s_drawCalls;
}

int drawCallCount()
{
    return *s_drawCalls;
}

} // namespace rummage::Gl
