/*
 * Every frame compares the object's unscaled size with its parent's rectangle and sets one scale
 * for both axes, at most 1. With fillHeight it also lengthens the rectangle to use the height left
 * over.
 */
#include "app/widgets/ShrinkToFit.h"

#include "engine/scene/Object.h"
#include "engine/templates/Properties.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace rummage {

void ShrinkToFit::ReadProperties(Properties& properties)
{
    properties.Read("fillHeight", m_fillsHeight);
}

void ShrinkToFit::Update()
{
    const auto* parent = object().parent() ? object().parent()->Get<RectTransform>() : nullptr;
    // Taken once, before the height is first changed below; measuring again would take the
    // stretched height for the drawn one.
    if (m_fillsHeight && !m_drawnHeight)
        m_drawnHeight = rectTransform().height();
    const Vec2 own(rectTransform().width(), m_drawnHeight.value_or(rectTransform().height()));
    if (!parent || own.x <= 0 || own.y <= 0)
        return;
    const Vec2 room = parent->rect().size() / own;
    const float scale = std::clamp(std::min(room.x, room.y), 0.f, 1.f);
    object().setLocalScale(scale);
    if (m_fillsHeight && scale > 0) {
        // The height is in units before scaling. For 800 by 1200 in a parent of 400 by 1000 the
        // scale is 0.5, so it takes 2000 to fill the parent.
        const float height = std::max(own.y, parent->rect().height() / scale);
        if (height != rectTransform().height())
            rectTransform().setHeight(height);
    }
}

} // namespace rummage
