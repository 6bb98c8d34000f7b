/*
 * Counts clicks in a row, starting over when the gap between two grows too long.
 */
#include "app/widgets/gestures/MultiTapDetector.h"

#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"

namespace rummage {

void MultiTapDetector::ReadProperties(Properties& properties)
{
    properties.Read("tapCount", tapCount);
    properties.Read("maxInterval", maxInterval);
}

void MultiTapDetector::OnPointerClick(const Pointer&)
{
    const double now = Time::unscaledTime();
    // With the defaults, taps at 10.0 and 10.2 count 1 and 2 and raise the event; one at 10.3
    // counts 1 again.
    m_taps = now - std::exchange(m_lastTapTime, now) > maxInterval ? 1 : m_taps + 1;
    if (m_taps == tapCount) {
        m_taps = 0;
        OnMultiTap.Raise(tapCount);
    }
}

} // namespace rummage
