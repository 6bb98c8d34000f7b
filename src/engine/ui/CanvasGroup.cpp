/*
 * Passes opacity and touch blocking down through the canvas walk, while interactability is looked
 * up on demand by climbing the parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/templates/Properties.h"
#include "engine/ui/Canvas.h"

namespace rummage {

bool CanvasGroup::AllowsInteraction(const Object& object)
{
    const CanvasGroup* group = object.Get<CanvasGroup>();
    if (group && group->isComponentEnabled() && !group->m_interactable)
        return false;
    return !object.parent() || AllowsInteraction(*object.parent());
}

void CanvasGroup::ReadProperties(Properties& properties)
{
    properties.Read("opacity", m_opacity);
    properties.Read("blocksRaycasts", m_blocksRaycasts);
}

void CanvasGroup::Describe(CanvasItem& item)
{
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. One group that lets touches through is
    // enough for all below it.
    item.opacity *= m_opacity;
    item.blocksTouches &= m_blocksRaycasts;
}

} // namespace rummage
