// A multisampled canvas for the 3D world, which smooths the edges of models where the frame's own target would not.
#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Gl.h"

namespace rummage {

class SmoothTarget {
public:
    explicit SmoothTarget(Size size);
    SmoothTarget(const SmoothTarget&) = delete;
    ~SmoothTarget();

    Size size() const { return m_resolved.size(); }

    /// Sends drawing here, and clears it.
    void Begin() const;
    /// Lays a part of what was drawn, 0 to 1 each way, over the viewport of the target that is bound by now.
    void Composite(const Rect& part) const;

private:
    Gl::RenderTarget m_resolved;
    Gl::Shader m_copy;
    unsigned m_framebuffer = 0;
    unsigned m_buffers[2]{};
};

} // namespace rummage
