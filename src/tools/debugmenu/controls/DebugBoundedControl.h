// The family of rows that edit one value within bounds: a getter, a setter, an optional reset, and every stored value
// clamped. Each row adds only how it shows the value and which buttons step it.
#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "tools/debugmenu/controls/DebugControl.h"

#include <algorithm>

namespace rummage {

template <class T>
class DebugBoundedControl : public DebugControl {
public:
    using GetValue = std::function<T()>;
    using SetValue = std::function<void(T)>;
    using ResetValue = std::function<void()>;

    struct Bounds {
        T minValue;
        T maxValue;
    };

    /// Shows the value again.
    void Refresh() override { Show(); }

protected:
    /// Shows the title, wires "ResetButton" and shows the value.
    void Init(const std::string& title, GetValue getValue, SetValue setValue, ResetValue resetValue, Bounds bounds)
    {
        m_getValue = std::move(getValue);
        m_setValue = std::move(setValue);
        m_resetValue = std::move(resetValue);
        m_bounds = bounds;
        Bind<Text>("Title")->setText(title);
        Bind<Button>("ResetButton")->OnClick.Subscribe(this, &DebugBoundedControl::Reset);
    }

    /// Stores the value clamped to the bounds, and shows what the setter kept.
    void Store(T value)
    {
        m_setValue(std::clamp(value, m_bounds.minValue, m_bounds.maxValue));
        Show();
    }

    /// The row's reset, or else the type's zero, which is not clamped.
    void Reset()
    {
        if (m_resetValue)
            m_resetValue();
        else
            m_setValue(T{});
        Show();
    }

    virtual void Show() = 0;

    GetValue m_getValue;

private:
    SetValue m_setValue;
    ResetValue m_resetValue;
    Bounds m_bounds{};
};

} // namespace rummage
