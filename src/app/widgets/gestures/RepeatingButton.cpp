/*
 * Raises OnRepeated at once on a press, then from Update at a rate that moves from the minimum to
 * the maximum as the press goes on. Sliding off stops the repeats until the next press, even if
 * the finger comes back.
 */
#include "app/widgets/gestures/RepeatingButton.h"

#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"

#include <cmath>

namespace rummage {

void RepeatingButton::ReadProperties(Properties& properties)
{
    Button::ReadProperties(properties);
    properties.Read("minimumRepeatRate", minimumRepeatRate);
    properties.Read("maximumRepeatRate", maximumRepeatRate);
    properties.Read("accelerationTime", accelerationTime);
    properties.Read("step", step);
}

void RepeatingButton::Update()
{
    Button::Update();
    if (!isPressed() || m_hasSlidOff)
        return;

    const double now = Time::unscaledTime();
    const float held = float(now - m_pressStartTime);
    const float rate = Lerp(minimumRepeatRate, maximumRepeatRate, accelerationTime > 0 ? held / accelerationTime : 1);
    const double due = rate * (now - m_lastRepeat);
    if (due < 1)
        return;
    // Keeps the unfinished part of a repeat for the next frame. At rate 5, 0.5 s after the last
    // repeat, due is 2.5: with step 1 this raises 2 and sets m_lastRepeat to now - 0.1. A rate of
    // 0 has already returned above, so it never divides here.
    m_lastRepeat = now - (due - std::floor(due)) / rate;
    OnRepeated.Raise(int(std::floor(due * step)));
}

void RepeatingButton::OnPointerDown(const Pointer& pointer)
{
    Button::OnPointerDown(pointer);
    m_hasSlidOff = false;
    m_pressStartTime = m_lastRepeat = Time::unscaledTime();
    OnRepeated.Raise(step);
}

void RepeatingButton::OnPointerExit(const Pointer& pointer)
{
    Button::OnPointerExit(pointer);
    m_hasSlidOff = true;
}

} // namespace rummage
