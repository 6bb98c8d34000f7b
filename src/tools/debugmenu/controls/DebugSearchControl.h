// The search field over the root page's entries, with a button that empties it.
#pragma once

#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

class InputField;

class DebugSearchControl : public DebugControl {
public:
    /// Given the text without surrounding blanks.
    using OnChanged = std::function<void(const std::string&)>;

    static DebugSearchControl& Create(Object& parent, OnChanged onChanged, OnChanged onSubmitted = {});

private:
    void OnTextChanged(const std::string& text);

    OnChanged m_onChanged;
    OnChanged m_onSubmitted;
    Ref<InputField> m_field;
    Ref<Object> m_resetButton;
};

} // namespace rummage
