// A range of whole numbers on a two-handled slider, with a field for each end; both ends stay within the limits and in
// order.
#pragma once

#include "tools/debugmenu/controls/DebugControl.h"

#include <utility>

namespace rummage {

class InputField;
class MinMaxSlider;

class DebugRangeSliderControl : public DebugControl {
public:
    /// The minimum and the maximum.
    using Range = std::pair<int, int>;
    using GetValue = std::function<Range()>;
    using SetValue = std::function<void(Range)>;

    static DebugRangeSliderControl& Create(Object& parent, const std::string& title, GetValue getValue,
        SetValue setValue, int minLimit, int maxLimit, bool isTop = false, bool isBottom = false);

    /// Puts the getter's range on the slider and in both fields.
    void Refresh() override;

private:
    void OnSlid(float minValue, float maxValue);
    /// A typed end, held between the limit and the slider's other end.
    void OnTyped(const std::string& text, bool isMinimum);
    void Store(Range range);
    void ShowFields(Range range);

    GetValue m_getValue;
    SetValue m_setValue;
    int m_minLimit = 0;
    int m_maxLimit = 0;
    Ref<MinMaxSlider> m_slider;
    Ref<InputField> m_minField;
    Ref<InputField> m_maxField;
};

} // namespace rummage
