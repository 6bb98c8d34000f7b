// A title and a line of text that is stored when submitted; an edit left without submitting falls back to the value.
#pragma once

#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

class InputField;

class DebugTextInputControl : public DebugControl {
public:
    /// The kind of on-screen keyboard that the field asks for.
    enum class Style { NORMAL, URL, EMAIL, NUMBERS, PHONE };
    using GetValue = std::function<std::string()>;
    using SetValue = std::function<void(const std::string&)>;
    using IsEnabled = std::function<bool()>;

    struct Options {
        std::string text;
        std::string placeholder;
        GetValue getValue;
        IsEnabled isEnabled;
        Style style = Style::NORMAL;
        bool isTop = false;
        bool isBottom = false;
    };

    static DebugTextInputControl& Create(Object& parent, const std::string& title, SetValue setValue, Options options);

    void Refresh() override;

private:
    void Update() override;

    GetValue m_getValue;
    SetValue m_setValue;
    IsEnabled m_isEnabled;
    Ref<InputField> m_field;
};

} // namespace rummage
