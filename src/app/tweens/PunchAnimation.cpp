/*
 * Plays a one-shot punch from a single optional timer, which is empty while nothing plays. Animate
 * starts it or starts it over, Update eases the scale, and Stop ends it. The resting scale is 1,
 * whatever the object had before.
 */
#include "app/tweens/PunchAnimation.h"

#include "base/Easing.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float GROWING_DURATION = 0.1f;
constexpr float SHRINKING_DURATION = 0.45f;

} // namespace

void PunchAnimation::Animate(float delay)
{
    // A delay of 0.2 starts the timer at -0.2, so the punch ends 0.75 seconds later: 0.2 + 0.1 +
    // 0.45. A negative delay counts as none.
    m_timer = -std::max(delay, 0.f);
    object().setLocalScale(1);
}

void PunchAnimation::Stop()
{
    m_timer.reset();
    object().setLocalScale(1);
}

void PunchAnimation::ReadProperties(Properties& properties)
{
    properties.Read("punchScale", m_scale);
}

void PunchAnimation::Update()
{
    if (!m_timer)
        return;
    const float time = *m_timer += Time::deltaTime();
    if (time < GROWING_DURATION)
        object().setLocalScale(Easing::Apply(1, m_scale, time, GROWING_DURATION, Easing::OUT_CUBIC));
    else if (time < GROWING_DURATION + SHRINKING_DURATION)
        object().setLocalScale(
            Easing::Apply(m_scale, 1, time - GROWING_DURATION, SHRINKING_DURATION, Easing::IN_CUBIC));
    else
        Stop();
}

} // namespace rummage
