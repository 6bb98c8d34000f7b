/*
 * Lets the user drag either end of a range, or the whole range, along a track. OnPointerDown picks
 * what to drag and remembers the values at the press; OnDrag turns the pointer into new values,
 * calls Show and raises OnValueChanged if they differ. Show places the parts by anchors, as
 * fractions of the track. The setters also call Show but raise nothing.
 */
#include "tools/debugmenu/controls/MinMaxSlider.h"

#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"
#include "engine/ui/RectTransform.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

// Sets only the horizontal anchors. Equal ends put a handle at a point, and different ones stretch
// the bar between them.
void PlaceAt(RectTransform& rect, float from, float to)
{
    rect.setAnchors({from, rect.anchorMin().y}, {to, rect.anchorMax().y});
}

} // namespace

void MinMaxSlider::SetLimits(float minLimit, float maxLimit)
{
    m_minLimit = Round(minLimit);
    m_maxLimit = Round(maxLimit);
    Show();
}

void MinMaxSlider::SetValuesWithoutNotify(float minValue, float maxValue)
{
    m_minValue = Round(minValue);
    m_maxValue = Round(maxValue);
    Show();
}

void MinMaxSlider::ReadProperties(Properties& properties)
{
    PointerHandler::ReadProperties(properties);
    properties.Read("minLimit", m_minLimit);
    properties.Read("maxLimit", m_maxLimit);
    properties.Read("minValue", m_minValue);
    properties.Read("maxValue", m_maxValue);
    properties.Read("wholeNumbers", m_wholeNumbers);
}

void MinMaxSlider::OnCreate()
{
    m_minHandle = Find<RectTransform>("MinHandle");
    m_maxHandle = Find<RectTransform>("MaxHandle");
    m_middle = Find<RectTransform>("Middle");
    m_minText = Find<Text>("MinText");
    m_maxText = Find<Text>("MaxText");
    Show();
}

void MinMaxSlider::OnPointerDown(const Pointer& pointer)
{
    const float value = ValueAt(pointer);
    // A press counts as between the handles only beyond a twentieth of the limits' span from each.
    // With limits 0 to 100 and values 20 to 60 the reach is 5, so 40 drags both and 22 drags the
    // minimum. A range no wider than 10 there has no middle to grab. A tie goes to the minimum.
    const float handleReach = (m_maxLimit - m_minLimit) * 0.05f;
    const bool between = value > m_minValue + handleReach && value < m_maxValue - handleReach;
    if (between)
        m_dragState = DragState::Both;
    else
        m_dragState = std::abs(value - m_minValue) <= std::abs(value - m_maxValue) ? DragState::Min : DragState::Max;
    m_pressValue = value;
    m_pressValues = Values();
    // Moves the nearer handle to the finger at once, so a tap is enough. A press in the middle has
    // no offset yet.
    OnDrag(pointer);
}

void MinMaxSlider::OnDrag(const Pointer& pointer)
{
    const float value = ValueAt(pointer);
    const MinMaxValues before = Values();
    switch (m_dragState) {
    // Each handle stops at the other, so the two can meet but not cross.
    case DragState::Min: m_minValue = Round(std::clamp(value, m_minLimit, m_maxValue)); break;
    case DragState::Max: m_maxValue = Round(std::clamp(value, m_minValue, m_maxLimit)); break;
    case DragState::Both: {
        const float width = m_pressValues.maxValue - m_pressValues.minValue;
        // The offset is measured from the press, so rounding does not add up over a drag. Clamping
        // the low end alone keeps the width: with limits 0 to 100 and 20 to 60 pressed at 40,
        // dragging to 90 gives 70, held to 60, hence 60 to 100.
        const float low = std::clamp(m_pressValues.minValue + value - m_pressValue, m_minLimit, m_maxLimit - width);
        m_minValue = Round(low);
        m_maxValue = Round(low + width);
        break;
    }
    }
    Show();
    // With whole numbers, small moves often round to the same values and raise nothing.
    if (m_minValue != before.minValue || m_maxValue != before.maxValue)
        OnValueChanged.Raise(m_minValue, m_maxValue);
}

float MinMaxSlider::Round(float value) const
{
    return m_wholeNumbers ? std::nearbyint(value) : value;
}

float MinMaxSlider::ValueAt(const Pointer& pointer) const
{
    // The handles' anchors are fractions of their parent, so the pointer is measured in that same
    // rectangle; without a minimum handle the slider's own serves.
    const RectTransform* parent = m_minHandle ? m_minHandle->object().parent()->Get<RectTransform>() : nullptr;
    const RectTransform& track = parent ? *parent : rectTransform();
    const float x = track.object().InverseTransformPoint({pointer.position, 0}).x;
    return Lerp(m_minLimit, m_maxLimit, InverseLerp(track.rect().min.x, track.rect().max.x, x));
}

float MinMaxSlider::FractionOf(float value) const
{
    // Values may lie outside the limits; the handle then stops at the track's end while its text
    // still shows the real value.
    return std::clamp(InverseLerp(m_minLimit, m_maxLimit, value), 0.f, 1.f);
}

void MinMaxSlider::Show()
{
    const float from = FractionOf(m_minValue);
    const float to = FractionOf(m_maxValue);
    // Parts that were not found are null and are skipped.
    if (m_minHandle)
        PlaceAt(*m_minHandle, from, from);
    if (m_maxHandle)
        PlaceAt(*m_maxHandle, to, to);
    if (m_middle)
        PlaceAt(*m_middle, from, to);
    const auto format
        = [this](float value) { return m_wholeNumbers ? fmt::format("{:.0f}", value) : fmt::format("{:.2f}", value); };
    if (m_minText)
        m_minText->setText(format(m_minValue));
    if (m_maxText)
        m_maxText->setText(format(m_maxValue));
}

} // namespace rummage
