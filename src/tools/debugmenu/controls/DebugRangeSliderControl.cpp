/*
 * Edits a pair of whole numbers through a two-handled slider and two fields. Slider moves arrive
 * in OnSlid and typed text in OnTyped; both end in Store, which hands the range to the setter and
 * rewrites the fields. Refresh goes the other way, from the getter to the slider and fields,
 * without raising the slider's event.
 */
#include "tools/debugmenu/controls/DebugRangeSliderControl.h"

#include "engine/graphics/Text.h"
#include "engine/ui/controls/InputField.h"
#include "tools/debugmenu/controls/MinMaxSlider.h"

#include <algorithm>

namespace rummage {

DebugRangeSliderControl& DebugRangeSliderControl::Create(Object& parent, const std::string& title, GetValue getValue,
    SetValue setValue, int minLimit, int maxLimit, bool isTop, bool isBottom)
{
    auto& row = Make<DebugRangeSliderControl>(parent, "DebugRangeSliderControl", title);
    row.m_getValue = std::move(getValue);
    row.m_setValue = std::move(setValue);
    row.m_minLimit = minLimit;
    row.m_maxLimit = maxLimit;
    row.Bind<Text>("Title")->setText(title);
    row.m_slider = row.Bind<MinMaxSlider>("Slider");
    row.m_minField = row.Bind<InputField>("InputFieldMin");
    row.m_maxField = row.Bind<InputField>("InputFieldMax");
    row.m_slider->SetLimits(static_cast<float>(minLimit), static_cast<float>(maxLimit));
    row.m_slider->OnValueChanged.Subscribe(&row, &DebugRangeSliderControl::OnSlid);
    row.m_minField->OnEndEdit.Subscribe(&row, [&row](const std::string& text) { row.OnTyped(text, true); });
    row.m_maxField->OnEndEdit.Subscribe(&row, [&row](const std::string& text) { row.OnTyped(text, false); });
    row.SetCorners(isTop, isBottom);
    // The handlers are already subscribed here, but Refresh sets the slider without notifying, so
    // building the row does not call the setter.
    row.Refresh();
    return row;
}

void DebugRangeSliderControl::Refresh()
{
    const Range range = m_getValue();
    m_slider->SetValuesWithoutNotify(static_cast<float>(range.first), static_cast<float>(range.second));
    ShowFields(range);
}

void DebugRangeSliderControl::OnSlid(float minValue, float maxValue)
{
    // The cast drops a fraction toward zero: 7.9 would be stored as 7.
    Store({static_cast<int>(minValue), static_cast<int>(maxValue)});
}

void DebugRangeSliderControl::OnTyped(const std::string& text, bool isMinimum)
{
    const auto typed = ParseInteger(text);
    if (!typed)
        return;
    // The other end comes from the slider, not the getter. With limits 0 to 100 and the slider at
    // 20 to 60, typing 80 as the minimum is held to 60, giving 60 to 60. The comparisons run in 64
    // bits, so a huge number is clamped before it is cast to int.
    const auto values = m_slider->Values();
    const int low = static_cast<int>(values.minValue);
    const int high = static_cast<int>(values.maxValue);
    // Min and max in turn, rather than a clamp, hold even a slider whose ends lie outside the limits.
    const Range range = isMinimum
        ? Range(static_cast<int>(std::min<int64_t>(std::max<int64_t>(*typed, m_minLimit), high)), high)
        : Range(low, static_cast<int>(std::max<int64_t>(std::min<int64_t>(*typed, m_maxLimit), low)));
    // Raises nothing, so OnSlid stays out of it and the range is stored once, by the next line.
    m_slider->SetValuesWithoutNotify(static_cast<float>(range.first), static_cast<float>(range.second));
    Store(range);
}

void DebugRangeSliderControl::Store(Range range)
{
    m_setValue(range);
    ShowFields(range);
}

void DebugRangeSliderControl::ShowFields(Range range)
{
    // Only the shown text is clamped: with limits 0 to 100, a range of -5 to 120 reads 0 and 100
    // while the stored values stay as they are. The limits must be in order for std::clamp.
    m_minField->SetTextWithoutNotify(std::to_string(std::clamp(range.first, m_minLimit, m_maxLimit)));
    m_maxField->SetTextWithoutNotify(std::to_string(std::clamp(range.second, m_minLimit, m_maxLimit)));
}

} // namespace rummage
