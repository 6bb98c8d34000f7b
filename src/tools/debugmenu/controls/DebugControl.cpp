#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

void DebugControl::setTop(bool isTop)
{
    m_isTop = isTop;
    Bind("BackgroundTopRound")->setActive(isTop);
    Bind("BackgroundTopFlat")->setActive(!isTop);
}

void DebugControl::setBottom(bool isBottom)
{
    m_isBottom = isBottom;
    Bind("BackgroundBottomRound")->setActive(isBottom);
    Bind("BackgroundBottomFlat")->setActive(!isBottom);
}

void DebugControl::SetCorners(bool isTop, bool isBottom)
{
    setTop(isTop);
    setBottom(isBottom);
}

} // namespace rummage
