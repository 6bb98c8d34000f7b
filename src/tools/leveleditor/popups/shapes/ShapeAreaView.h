// Draws a shape's areas flat, each in its own colour, fitted into its rectangle, and finds the area at a point.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/world/Polygon.h"

#include <vector>

namespace rummage {

class ShapeAreaView : public Graphic {
public:
    /// The outlines in the shape's own units, across and along the board.
    void SetAreas(std::vector<Polygon> areas);
    void SetColors(std::vector<Color> colors) { m_colors = std::move(colors); }
    int areaCount() const { return static_cast<int>(m_areas.size()); }

    /// Where the area's middle is drawn, in the view's own units.
    Vec2 LabelPoint(int index) const;
    /// The area's number, from 1, under a point of the view's own units; 0 for none.
    int AreaAt(Vec2 point) const;

    void Draw(Painter& painter) override;

private:
    Vec2 ToView(Vec2 point) const;
    Vec2 FromView(Vec2 point) const;

    std::vector<Polygon> m_areas;
    std::vector<std::vector<Vec2>> m_triangles;
    std::vector<Color> m_colors;
    Vec2 m_center{0};
    float m_span = 1;
};

} // namespace rummage
