/*
 * Does the work that layout groups share: it gathers the children, adds the padding to what they
 * measure and hands each its slot. Subclasses supply MeasureChildren() and ArrangeChildren(),
 * which see only the space inside the padding.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/templates/Properties.h"

#include <algorithm>

namespace rummage {

void LayoutGroup::ReadProperties(Properties& properties)
{
    properties.Read("spacing", m_spacing);
    properties.Read("reverse", m_isReversed);
    m_padding.Read(properties, "padding");
    ReadAlignment(properties, "align", m_alignment);
}

std::vector<RectTransform*> LayoutGroup::Children() const
{
    std::vector<RectTransform*> children;
    for (Object* child : object().children()) {
        auto* ui = child->isActive() ? child->Get<UiComponent>() : nullptr;
        if (ui && !ui->rectTransform().ignoresLayout())
            children.push_back(&ui->rectTransform());
    }
    if (m_isReversed)
        std::ranges::reverse(children);
    return children;
}

void LayoutGroup::Put(RectTransform& child, const Rect& slot)
{
    child.m_slot = slot;
    child.Place();
}

float LayoutGroup::MeasureContent(Axis axis, float width) const
{
    // With a width of 200 and padding of 10 on either side, the children are measured at 180, and
    // a horizontal result gets the 20 back.
    return MeasureChildren(axis, width - m_padding.total().x) + m_padding.total()[axis];
}

void LayoutGroup::Arrange()
{
    if (isComponentEnabled())
        ArrangeChildren(m_padding.Inside(rectTransform().rect()));
}

} // namespace rummage
