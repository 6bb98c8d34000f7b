#include "engine/ui/UiComponent.h"

#include "engine/ui/RectTransform.h"

namespace rummage {

RectTransform& UiComponent::rectTransform() const
{
    if (!m_rectTransform)
        m_rectTransform = &object().GetOrAdd<RectTransform>();
    return *m_rectTransform;
}

} // namespace rummage
