/*
 * Draws into multisampled renderbuffers, then averages the samples into a plain texture and blends
 * that over the caller's target. Begin redirects drawing here; the caller must bind its own target
 * again before Composite. The canvas has a fixed size, so a new size needs a new object.
 */
#include "engine/world/paint/SmoothTarget.h"

#include "engine/world/paint/WorldShaders.h"

#include <GLES3/gl3.h>

namespace rummage {
namespace {

constexpr int SAMPLES = 4;

void Attach(GLuint buffer, GLenum attachment, GLenum format, Size size)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

SmoothTarget::SmoothTarget(Size size)
    : m_resolved(size), m_copy("copy", WorldShaders::Copy().vertex, WorldShaders::Copy().fragment)
{
    Gl::TargetScope scope;
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(2, m_buffers);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    Attach(m_buffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(m_buffers[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size);
}

SmoothTarget::~SmoothTarget()
{
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(2, m_buffers);
}

void SmoothTarget::Begin() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, size().x, size().y);
    Gl::Clear(CLEAR);
}

void SmoothTarget::Composite(const Rect& part) const
{
    if (part.isEmpty())
        return;
    // Rounds outward to whole pixels: at a width of 101, a part from 0.25 to 0.75 becomes 25 to
    // 76. Both rectangles of the blit are the same, as GLES 3.0 demands when resolving samples.
    const Size from = glm::floor(part.min * Vec2(size())), to = glm::ceil(part.max * Vec2(size()));
    {
        Gl::TargetScope scope;
        m_resolved.Bind();
        // Replaces the read binding alone, so that m_resolved stays the one written to.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
        glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The canvas holds premultiplied colour, so the source is added as it is, and pixels left
    // clear keep the frame beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_copy.Use();
    m_copy.Set("u_part", Vec4(part.min, part.max));
    m_resolved.texture().Bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    Gl::CountDrawCall();
}

} // namespace rummage
