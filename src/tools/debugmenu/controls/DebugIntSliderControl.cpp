/*
 * Maps a slider onto numbered places, one for each step of the range, and back. OnSlid and
 * position() both count places as a value divided by the step, so their arithmetic must change
 * together. Typed numbers skip the places and go through RoundToStep.
 */
#include "tools/debugmenu/controls/DebugIntSliderControl.h"

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

/// To the nearest multiple of `step`, halves to the even one.
int64_t RoundToStep(int64_t value, int step)
{
    // With a step of 10, 26 gives 30, but 25 gives 20, since 2.5 rounds to 2.
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(value) / step)) * step;
}

} // namespace

DebugIntSliderControl& DebugIntSliderControl::Create(Object& parent, const std::string& title, GetValue getValue,
    SetValue setValue, Range range, bool isTop, bool isBottom)
{
    auto& row = Make<DebugIntSliderControl>(parent, "DebugSliderControl", title);
    row.m_getValue = std::move(getValue);
    row.m_setValue = std::move(setValue);
    row.m_range = range;
    // Every conversion divides by the step, so 0 must not get through.
    row.m_range.step = std::max(range.step, 1);
    row.Init(title, isTop, isBottom);
    return row;
}

void DebugIntSliderControl::OnSlid(float position)
{
    const int low = m_range.minValue / m_range.step;
    const int high = m_range.maxValue / m_range.step;
    // From 0 to 100 in steps of 25 the places run from 0 to 4; position 0.6 gives 2.4, thus place
    // 2 and the value 50.
    const int place = low + static_cast<int>(std::lround(position * (high - low)));
    // A minimum of 5 with a step of 10 has low 0, and the clamp lifts that 0 to 5.
    m_setValue(std::clamp(place * m_range.step, m_range.minValue, m_range.maxValue));
}

void DebugIntSliderControl::OnTyped(const std::string& text)
{
    const auto value = ParseInteger(text);
    if (!value)
        return;
    // The clamp comes first, so a bound that is not a multiple of the step may be passed by less than a step.
    const int64_t kept = std::clamp<int64_t>(*value, m_range.minValue, m_range.maxValue);
    m_setValue(static_cast<int>(RoundToStep(kept, m_range.step)));
}

std::string DebugIntSliderControl::text() const
{
    return std::to_string(clamped());
}

float DebugIntSliderControl::position() const
{
    const int low = m_range.minValue / m_range.step;
    const int high = m_range.maxValue / m_range.step;
    const int place = std::clamp(m_getValue() / m_range.step, low, high);
    // A range with a single place would divide by zero.
    return high == low ? 0.f : static_cast<float>(place - low) / static_cast<float>(high - low);
}

int DebugIntSliderControl::clamped() const
{
    return std::clamp(m_getValue(), m_range.minValue, m_range.maxValue);
}

} // namespace rummage
