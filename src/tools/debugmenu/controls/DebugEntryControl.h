// A row of the root page: an icon on its coloured square and the title of the page that a tap opens.
#pragma once

#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

class DebugEntryControl : public DebugControl {
public:
    enum class Color { RED, ORANGE, YELLOW, GREEN, MINT, TEAL, CYAN, BLUE, INDIGO, PURPLE, PINK, BROWN, GRAY };
    using OnClick = std::function<void()>;

    /// `icon` is a code point of the private-use area, which the menu's icon set draws.
    static DebugEntryControl& Create(Object& parent, const std::string& text, char32_t icon, Color color,
        OnClick onClick, bool isTop, bool isBottom);

    /// The picture that the icon set gives a code point; a question mark for one that it lacks.
    static std::string_view IconPicture(char32_t icon);

private:
    OnClick m_onClick;
};

} // namespace rummage
