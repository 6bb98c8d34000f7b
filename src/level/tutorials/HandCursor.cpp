/*
 * Moves a hand to the first touch, or to the mouse when nothing touches, and swaps its raised and
 * pressed looks. The system's pointer is hidden while the hand shows.
 */
#include "level/tutorials/HandCursor.h"

#include "engine/ui/pointer/Input.h"
#include "engine/ui/pointer/Mouse.h"

#include <algorithm>

namespace rummage {

void HandCursor::OnCreate()
{
    m_container = Bind("Container");
    m_handUp = Bind("Up");
    m_handDown = Bind("Down");
    setScale(0.5f);
    setStyle(0);
    setVisible(false);
}

void HandCursor::OnDestroy()
{
    // Otherwise the system's pointer would stay hidden if the hand were destroyed while visible.
    Mouse::current().isVisible = true;
}

void HandCursor::setVisible(bool visible)
{
    m_container->setActive(visible);
    Mouse::current().isVisible = !visible;
}

void HandCursor::setStyle(int style)
{
    // The remainder of a negative number is negative in C++, hence the second step: -1 gives -1 +
    // 4 = 3, and 5 gives 1 + 4 = 5, then 1.
    m_style = (style % STYLE_COUNT + STYLE_COUNT) % STYLE_COUNT;
    for (const Ref<Object>& hand : {m_handUp, m_handDown}) {
        for (Object* look : hand->children())
            look->setActive(look->siblingIndex() == m_style);
    }
}

void HandCursor::setScale(float scale)
{
    m_container->setLocalScale(std::clamp(scale, 0.05f, 1.f));
}

void HandCursor::LateUpdate()
{
    const bool isDown = !Input::touches().empty();
    object().setPosition(Vec3(isDown ? Input::touches().front().position : Mouse::current().position, 0));
    m_handUp->setActive(!isDown);
    m_handDown->setActive(isDown);
}

} // namespace rummage
