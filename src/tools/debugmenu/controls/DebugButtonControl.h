// A row that is one button: an action, in blue, or in red when it destroys something.
#pragma once

#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

class Button;

class DebugButtonControl : public DebugControl {
public:
    enum class Style { NORMAL, CRITICAL };
    using OnClick = std::function<void()>;
    using IsEnabled = std::function<bool()>;

    struct Options {
        IsEnabled isEnabled;
        Style style = Style::NORMAL;
        bool isTop = false;
        bool isBottom = false;
    };

    static DebugButtonControl& Create(Object& parent, const std::string& title, OnClick onClick, Options options);
    static DebugButtonControl& Create(
        Object& parent, const std::string& title, OnClick onClick, bool isTop = false, bool isBottom = false);

private:
    void Update() override;

    OnClick m_onClick;
    IsEnabled m_isEnabled;
    Ref<Button> m_button;
};

} // namespace rummage
