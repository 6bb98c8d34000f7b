/*
 * Parses typed whole numbers for the rows and switches the pieces that draw their corners. The
 * setters keep m_isTop and m_isBottom and pass both on to ShowCorners, which shows either the
 * round or the flat piece at each edge.
 */
#include "tools/debugmenu/controls/DebugControl.h"

#include "engine/core/Log.h"

#include <charconv>

namespace rummage {

std::optional<int64_t> DebugControl::ParseInteger(std::string_view text)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" fails the end test; a number
    // too large for 64 bits sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void DebugControl::setTop(bool isTop)
{
    m_isTop = isTop;
    ShowCorners(object(), isTop, m_isBottom);
}

void DebugControl::setBottom(bool isBottom)
{
    m_isBottom = isBottom;
    ShowCorners(object(), m_isTop, isBottom);
}

void DebugControl::SetCorners(bool isTop, bool isBottom)
{
    m_isTop = isTop;
    m_isBottom = isBottom;
    ShowCorners(object(), isTop, isBottom);
}

void DebugControl::ShowCorners(Object& row, bool isTop, bool isBottom)
{
    const auto show = [&row](std::string_view name, bool shown) {
        if (Object* part = row.Find(name))
            part->setActive(shown);
        else
            Log::Error("[DebugControl] {} has no \"{}\"", row.path(), name);
    };
    show("BackgroundTopRound", isTop);
    show("BackgroundTopFlat", !isTop);
    show("BackgroundBottomRound", isBottom);
    show("BackgroundBottomFlat", !isBottom);
}

} // namespace rummage
