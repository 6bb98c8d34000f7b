// A graphic that draws any triangles, in its own units, with a colour and an opacity for the whole of them.
#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace rummage {

class UIMeshRenderer final : public Graphic {
public:
    static constexpr float OPTIMIZATION_DISTANCE_THRESHOLD = 0.1f;

    /// Nothing happens when it has no vertices or no triangles.
    void SetMesh(Triangles mesh, bool optimize = false);
    /// Merges vertices that lie closer than the threshold into the first of them.
    void Optimize();
    const Triangles& mesh() const { return m_mesh; }

    /// Paints every vertex. The opacity for the whole is the graphic's alpha.
    void setColor(Color color) override;
    void Draw(Painter& painter) override;

private:
    Triangles m_mesh;
};

} // namespace rummage
