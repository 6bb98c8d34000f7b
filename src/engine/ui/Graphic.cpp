/*
 * Enters a graphic, and the touch area it may claim, into the item that the canvas walk is
 * filling.
 */
#include "engine/ui/Graphic.h"

#include "engine/templates/Properties.h"
#include "engine/ui/Canvas.h"

namespace rummage {

void Graphic::ReadProperties(Properties& properties)
{
    properties.Read("color", m_color);
    properties.Read("fillAmount", m_fillAmount);
    properties.Read("raycast", m_raycastTarget);
}

void Graphic::OnCreate()
{
    rectTransform();
}

void Graphic::Describe(CanvasItem& item)
{
    item.graphic = this;
    // An area that an earlier component set, such as a Button's enlarged one, is kept.
    if (const Rect rect = rectTransform().rect(); m_raycastTarget && item.touchArea.isEmpty())
        item.touchArea = rect;
}

} // namespace rummage
