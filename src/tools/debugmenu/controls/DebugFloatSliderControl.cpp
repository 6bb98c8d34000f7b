/*
 * Maps a slider position from 0 to 1 onto a float range and back, and takes typed numbers. Both
 * ways of editing clamp before calling the setter. The text and the position clamp what the getter
 * returns, so a value outside the range shows as the nearest bound without being stored.
 */
#include "tools/debugmenu/controls/DebugFloatSliderControl.h"

#include <algorithm>
#include <charconv>

namespace rummage {

DebugFloatSliderControl& DebugFloatSliderControl::Create(Object& parent, const std::string& title, GetValue getValue,
    SetValue setValue, Range range, bool isTop, bool isBottom)
{
    auto& row = Make<DebugFloatSliderControl>(parent, "DebugSliderControl", title);
    row.m_getValue = std::move(getValue);
    row.m_setValue = std::move(setValue);
    row.m_range = range;
    row.m_decimals = DecimalsFor(range);
    // Comes last because text() and position() read the fields set above.
    row.Init(title, isTop, isBottom);
    return row;
}

int DebugFloatSliderControl::DecimalsFor(Range range)
{
    const float width = range.maxValue - range.minValue;
    return width >= 1000 ? 0 : width >= 100 ? 1 : 2;
}

void DebugFloatSliderControl::OnSlid(float position)
{
    // In a range of 10 to 30, position 0.25 gives 15.
    const float value = m_range.minValue + position * (m_range.maxValue - m_range.minValue);
    m_setValue(std::clamp(value, m_range.minValue, m_range.maxValue));
}

void DebugFloatSliderControl::OnTyped(const std::string& text)
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text that is only partly a number, such as "1.5x", stores nothing.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size())
        m_setValue(std::clamp(value, m_range.minValue, m_range.maxValue));
}

std::string DebugFloatSliderControl::text() const
{
    return fmt::format("{0:.{1}f}", clamped(), m_decimals);
}

float DebugFloatSliderControl::position() const
{
    const float width = m_range.maxValue - m_range.minValue;
    // A range without width would divide by zero, so its position is 0.
    return width > 0 ? (clamped() - m_range.minValue) / width : 0.f;
}

float DebugFloatSliderControl::clamped() const
{
    return std::clamp(m_getValue(), m_range.minValue, m_range.maxValue);
}

} // namespace rummage
