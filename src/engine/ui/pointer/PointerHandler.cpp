/*
 * Provides the defaults for components that fingers act on: a switch that counts together with
 * those of the canvas groups, and a touch area.
 */
#include "engine/ui/pointer/PointerHandler.h"

#include "engine/templates/Properties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace rummage {

bool PointerHandler::isInteractable() const
{
    return m_interactable && CanvasGroup::AllowsInteraction(object());
}

void PointerHandler::setInteractable(bool interactable)
{
    // Setting the same value again does not call the hook, nor does reading the property.
    if (std::exchange(m_interactable, interactable) != interactable)
        OnInteractableChanged();
}

void PointerHandler::ReadProperties(Properties& properties)
{
    properties.Read("interactable", m_interactable);
}

void PointerHandler::Describe(CanvasItem& item)
{
    // An area that is already set is kept.
    if (item.touchArea.isEmpty())
        item.touchArea = rectTransform().rect();
}

} // namespace rummage
