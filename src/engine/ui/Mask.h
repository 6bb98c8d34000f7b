// Cuts its object and all under it to its rectangle, for drawing and for touches. Given a shape, it also keeps
// particles under it to the opaque part of that picture.
#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/UiComponent.h"

#include <memory>

namespace rummage {

struct Bitmap;

class Mask final : public UiComponent {
public:
    /// Of its corners, in its own units.
    float radius() const { return m_radius; }
    /// How far its clipping edges lie outside its rectangle, in canvas units: x on the left and right, y at the top
    /// and bottom.
    void setOutset(Vec2 outset) { m_outset = outset; }

    /// A picture stretched over its rectangle: a particle whose centre lies where it is less than half opaque is not
    /// drawn. Other graphics are still cut to the rectangle only.
    void setShape(std::shared_ptr<const Bitmap> shape) { m_shape = std::move(shape); }
    bool hasShape() const { return m_shape != nullptr; }
    /// Whether a point on the canvas lies in its rectangle and, with a shape, on the shape.
    bool Covers(Vec2 point) const;

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void Describe(CanvasItem& item) override;

    /// The clipping rectangle, in world units.
    Rect ClipRect() const;

    float m_radius = 0;
    Vec2 m_outset{0};
    std::shared_ptr<const Bitmap> m_shape;
};

} // namespace rummage
