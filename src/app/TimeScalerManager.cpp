#include "app/TimeScalerManager.h"

#include "config/Config.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Input.h"

#include <algorithm>

namespace rummage {

bool TimeScalerManager::isFeatureEnabled()
{
    return Config::instance().GetValue("timeScaler.enabled", false);
}

float TimeScalerManager::timeScale() const
{
    // A mistyped multiplier reads as 0, at which the sequence would never end, and a huge one stalls every frame.
    return m_isTimeScaled ? std::clamp(Config::instance().GetValue("timeScaler.multiplier", 2.f), 1.f, MAX_MULTIPLIER)
                          : 1;
}

void TimeScalerManager::OnSpeedupSequenceStarted()
{
    if (isFeatureEnabled())
        m_isSequenceRunning = true;
}

void TimeScalerManager::OnSpeedupSequenceEnded()
{
    m_isSequenceRunning = false;
    // A pause that began meanwhile outlasts the sequence.
    if (std::exchange(m_isTimeScaled, false) && Time::timeScale() > 0)
        Time::setTimeScale(1);
}

void TimeScalerManager::Update()
{
    // A sequence in a popup over a paused level must not set the level going.
    if (!m_isSequenceRunning || m_isTimeScaled || Time::timeScale() == 0 || !Input::hasTouchBegun())
        return;
    m_isTimeScaled = true;
    Time::setTimeScale(timeScale());
}

} // namespace rummage
