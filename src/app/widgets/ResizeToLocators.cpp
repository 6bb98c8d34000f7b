/*
 * Looks up two markers by name at the start, then fits the rectangle between them every frame, so
 * it follows them as they move. If either is missing, the rectangle is left alone.
 */
#include "app/widgets/ResizeToLocators.h"

#include "engine/templates/Properties.h"
#include "engine/ui/RectTransform.h"

namespace rummage {

void ResizeToLocators::ReadProperties(Properties& properties)
{
    properties.Read("topLeft", m_topLeftName);
    properties.Read("bottomRight", m_bottomRightName);
}

void ResizeToLocators::OnStart()
{
    m_topLeft = object().parent()->Find(m_topLeftName);
    m_bottomRight = object().parent()->Find(m_bottomRightName);
}

void ResizeToLocators::Update()
{
    if (!m_topLeft || !m_bottomRight)
        return;
    const Vec2 topLeft = m_topLeft->position();
    const Vec2 bottomRight = m_bottomRight->position();
    const Vec2 size = glm::abs(topLeft - bottomRight);
    rectTransform().setSize(size);
    // Half the size from the bottom left corner is the middle: markers at (0, 100) and (60, 20)
    // give 60 by 80 around (30, 60).
    object().setPosition({Vec2(topLeft.x, bottomRight.y) + size / 2.f, 0});
}

} // namespace rummage
