#include "engine/ui/Mask.h"

#include "engine/templates/Properties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rummage {

void Mask::ReadProperties(Properties& properties)
{
    properties.Read("maskRadius", m_radius);
}

void Mask::OnCreate()
{
    rectTransform();
}

void Mask::Describe(CanvasItem& item)
{
    const Rect rect = rectTransform().worldRect();
    item.clip = item.clip.Intersection({item.transform * Vec4(rect.min, 0, 1), item.transform * Vec4(rect.max, 0, 1)});
    item.mask = this;
}

} // namespace rummage
