#include "tools/debugmenu/controls/DebugControl.h"

#include <charconv>

namespace rummage {

std::optional<int64_t> DebugControl::ParseInteger(std::string_view text)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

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
