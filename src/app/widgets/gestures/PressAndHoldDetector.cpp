/*
 * Follows one finger from down to up or exit, with m_press holding its id, start time and whether
 * the hold was announced. Other fingers are ignored until it is released.
 */
#include "app/widgets/gestures/PressAndHoldDetector.h"

#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"

namespace rummage {

void PressAndHoldDetector::ReadProperties(Properties& properties)
{
    properties.Read("holdThreshold", holdThreshold);
}

void PressAndHoldDetector::Update()
{
    if (m_press && !m_press->holdStarted && Time::unscaledTime() - m_press->startTime >= holdThreshold) {
        m_press->holdStarted = true;
        OnPressHoldStarted.Raise();
    }
}

void PressAndHoldDetector::OnPointerDown(const Pointer& pointer)
{
    if (!m_press)
        m_press = Press{pointer.id, Time::unscaledTime()};
}

void PressAndHoldDetector::OnPointerUp(const Pointer& pointer)
{
    if (m_press && m_press->pointerId == pointer.id)
        Release();
}

void PressAndHoldDetector::Release()
{
    // Emptied before the event, so a handler sees isPressed() as false and a nested Release raises
    // nothing. A press shorter than the threshold ends silently.
    if (const auto press = std::exchange(m_press, std::nullopt); press && press->holdStarted)
        OnPressEnded.Raise();
}

} // namespace rummage
