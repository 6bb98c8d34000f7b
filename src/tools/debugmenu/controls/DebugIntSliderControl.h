// A whole number on a slider that moves in whole steps, clamped to its range.
#pragma once

#include "tools/debugmenu/controls/DebugSliderControl.h"

namespace rummage {

class DebugIntSliderControl : public DebugSliderControl {
public:
    using GetValue = std::function<int()>;
    using SetValue = std::function<void(int)>;

    struct Range {
        int minValue = 0;
        int maxValue = 100;
        /// Below 2 is 1.
        int step = 1;
    };

    static DebugIntSliderControl& Create(Object& parent, const std::string& title, GetValue getValue, SetValue setValue,
        Range range, bool isTop = false, bool isBottom = false);

private:
    void OnSlid(float position) override;
    void OnTyped(const std::string& text) override;
    std::string text() const override;
    float position() const override;
    int clamped() const;

    GetValue m_getValue;
    SetValue m_setValue;
    Range m_range;
};

} // namespace rummage
