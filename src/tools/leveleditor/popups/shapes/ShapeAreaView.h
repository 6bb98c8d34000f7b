// A tool's view of a shape: a second Shape of the level core, kept out of the live world, seen from straight above
// and painted into a render target whenever it changes, each area in its own colour. A point of the view finds the
// area seen there, as a ray from the eye into the shape would.
#pragma once

#include "engine/render/Gl.h"
#include "engine/ui/Graphic.h"
#include "engine/world/Polygon.h"

#include <memory>
#include <string>
#include <vector>

namespace rummage {

class Shape;

class ShapeAreaView : public Graphic {
public:
    /// An empty id, or one that the catalogue does not hold, shows no shape.
    void Load(const std::string& shapeId);
    /// Drops the shape and the render target.
    void Clear();
    int areaCount() const { return static_cast<int>(m_outlines.size()); }
    /// One colour for each area, in the shape's order.
    void SetColors(std::vector<Color> colors);

    /// Where the area with that index from 0 is labelled, in the view's own units.
    Vec2 LabelPoint(int index) const;
    /// The number, from 1, of the area seen at a point of the view's own units; 0 for none.
    int AreaAt(Vec2 point) const;

    void Draw(Painter& painter) override;

private:
    /// From the space of the view's object to the view's rectangle, -1 to 1 across and up.
    Mat4 viewProjection() const;
    /// From an area's own x and z to the space of the view's object.
    Mat4 AreaToView(int index) const;
    Vec2 ToRect(Vec3 point) const;
    void Render(Size pixels);

    Ref<Object> m_shapeObject;
    Ref<Shape> m_shape;
    std::vector<Polygon> m_outlines;
    std::vector<Color> m_colors;
    /// Around every area, in the space of the view's object.
    Vec3 m_low{0}, m_high{0};
    std::unique_ptr<Gl::RenderTarget> m_target;
    bool m_stale = true;
};

} // namespace rummage
