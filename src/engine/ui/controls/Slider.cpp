#include "engine/ui/controls/Slider.h"

#include "engine/templates/Properties.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace rummage {

void Slider::setValue(float value)
{
    const float before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before)
        OnValueChanged.Raise(m_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    m_value = std::max(m_min, std::min(m_wholeNumbers ? std::nearbyint(value) : value, m_max));
    const float fraction = normalizedValue();
    if (m_fill)
        m_fill->setAnchors({0, m_fill->anchorMin().y}, {fraction, m_fill->anchorMax().y});
    if (m_handle)
        m_handle->setAnchors({fraction, m_handle->anchorMin().y}, {fraction, m_handle->anchorMax().y});
}

void Slider::ReadProperties(Properties& properties)
{
    PointerHandler::ReadProperties(properties);
    properties.Read("value", m_value);
    properties.Read("min", m_min);
    properties.Read("max", m_max);
    properties.Read("wholeNumbers", m_wholeNumbers);
}

void Slider::OnCreate()
{
    m_fill = Find<RectTransform>("Fill");
    m_handle = Find<RectTransform>("Handle");
    SetValueWithoutNotify(m_value);
}

void Slider::OnDrag(const Pointer& pointer)
{
    const RectTransform* parent = m_handle ? m_handle->object().parent()->Get<RectTransform>() : nullptr;
    const RectTransform& track = parent ? *parent : rectTransform();
    const float x = track.object().InverseTransformPoint({pointer.position, 0}).x;
    setValue(Lerp(m_min, m_max, InverseLerp(track.rect().min.x, track.rect().max.x, x)));
}

} // namespace rummage
