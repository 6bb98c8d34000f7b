/*
 * Narrows the clip that the canvas walk hands down, and answers whether single points fall on the
 * mask. Both start from ClipRect, so the outset counts for either.
 */
#include "engine/ui/Mask.h"

#include "engine/render/Bitmap.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace rummage {

void Mask::ReadProperties(Properties& properties)
{
    properties.Read("maskRadius", m_radius);
}

void Mask::OnCreate()
{
    rectTransform();
}

Rect Mask::ClipRect() const
{
    Rect rect = rectTransform().worldRect();
    rect.min -= m_outset;
    rect.max += m_outset;
    return rect;
}

void Mask::Describe(CanvasItem& item)
{
    const Rect rect = ClipRect();
    // ClipRect is already in world units, so item.transform adds just the squeezes of pressed
    // buttons.
    item.clip = item.clip.Intersection({item.transform * Vec4(rect.min, 0, 1), item.transform * Vec4(rect.max, 0, 1)});
    item.mask = this;
}

bool Mask::Covers(Vec2 point) const
{
    const Rect rect = ClipRect();
    // The right and top edges count as outside. A rectangle without width or height therefore ends
    // here, before its size is divided by.
    if (point.x < rect.min.x || point.y < rect.min.y || point.x >= rect.max.x || point.y >= rect.max.y)
        return false;
    if (!m_shape || m_shape->pixels.empty())
        return true;
    const Vec2 fraction = (point - rect.min) / (rect.max - rect.min);
    const int x
        = std::clamp(static_cast<int>(fraction.x * static_cast<float>(m_shape->size.x)), 0, m_shape->size.x - 1);
    // The picture's first row is its top.
    const int y
        = std::clamp(static_cast<int>((1 - fraction.y) * static_cast<float>(m_shape->size.y)), 0, m_shape->size.y - 1);
    return m_shape->at(x, y).a >= 128;
}

} // namespace rummage
