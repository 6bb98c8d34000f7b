// A number on a continuous slider, clamped to its range and shown with as many decimals as the range's width needs.
#pragma once

#include "tools/debugmenu/controls/DebugSliderControl.h"

namespace rummage {

class DebugFloatSliderControl : public DebugSliderControl {
public:
    using GetValue = std::function<float()>;
    using SetValue = std::function<void(float)>;

    struct Range {
        float minValue = 0;
        float maxValue = 1;
    };

    static DebugFloatSliderControl& Create(Object& parent, const std::string& title, GetValue getValue,
        SetValue setValue, Range range, bool isTop = false, bool isBottom = false);

    /// 0 decimals for a range of 1000 or wider, 1 from 100, else 2.
    static int DecimalsFor(Range range);

private:
    void OnSlid(float position) override;
    void OnTyped(const std::string& text) override;
    std::string text() const override;
    float position() const override;
    float clamped() const;

    GetValue m_getValue;
    SetValue m_setValue;
    Range m_range;
    int m_decimals = 2;
};

} // namespace rummage
