// A whole number with steps of one and ten, a field to type it into and a reset; every value is clamped to a range.
#pragma once

#include "tools/debugmenu/controls/DebugBoundedControl.h"

namespace rummage {

class InputField;

class DebugValueControl : public DebugBoundedControl<int> {
public:
    static constexpr int DEFAULT_MAX_VALUE = 999999;

    struct Options {
        ResetValue resetValue;
        int minValue = 0;
        int maxValue = DEFAULT_MAX_VALUE;
        bool isTop = false;
        bool isBottom = false;
    };

    static DebugValueControl& Create(
        Object& parent, const std::string& title, GetValue getValue, SetValue setValue, Options options);
    static DebugValueControl& Create(Object& parent, const std::string& title, GetValue getValue, SetValue setValue,
        bool isTop = false, bool isBottom = false);

    /// Nothing while the field is being edited.
    void Refresh() override;

private:
    void Step(int delta);
    void OnEndEdit(const std::string& text);
    void Show() override;

    Ref<InputField> m_field;
};

} // namespace rummage
