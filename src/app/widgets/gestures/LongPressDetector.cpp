/*
 * Stores the time of a press and compares it with the clock in Update; an empty time means that no
 * press is being timed.
 */
#include "app/widgets/gestures/LongPressDetector.h"

#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"

namespace rummage {

void LongPressDetector::ReadProperties(Properties& properties)
{
    properties.Read("detectionThreshold", detectionThreshold);
}

void LongPressDetector::Update()
{
    if (m_timePressStarted && Time::unscaledTime() - *m_timePressStarted > detectionThreshold) {
        // Cleared before the event, so one press raises it once, even if the finger stays down.
        m_timePressStarted.reset();
        OnLongPress.Raise();
    }
}

void LongPressDetector::OnPointerDown(const Pointer&)
{
    m_timePressStarted = Time::unscaledTime();
}

} // namespace rummage
