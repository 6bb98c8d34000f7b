// A rounded rectangle with gradient, border, lip, gloss and shadow: panels, buttons, bars and backdrops.
// The graphic's colour tints all of it, so a flat one needs nothing else.
#pragma once

#include "engine/graphics/Fill.h"
#include "engine/graphics/SurfaceLook.h"
#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace rummage {

class Surface : public Graphic {
public:
    Surface() { setRaycastTarget(true); }

    /// As the attribute "colors": "#top #bottom #lip", or a constant of the theme such as "@green".
    void setColors(const std::string& colors);

    void Draw(Painter& painter) override;

protected:
    void ReadProperties(Properties& properties) override;

private:
    /// All that the triangles depend on.
    struct Recipe {
        bool operator==(const Recipe&) const = default;

        SurfaceLook look;
        Rect rect;
        Color tint{0};
        float pixel = 0;
    };

    void Paint(Painter& painter, const Rect& rect);

    SurfaceLook m_look;
    Fill m_fill = Fill::LEFT;
    Recipe m_recipe;
    Triangles m_shape;
};

} // namespace rummage
