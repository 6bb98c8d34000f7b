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
    // A mistyped multiplier reads as 0, at which the sequence would never end.
    return m_isTimeScaled ? std::max(Config::instance().GetValue("timeScaler.multiplier", 2.f), 1.f) : 1;
}

void TimeScalerManager::OnSpeedupSequenceStarted()
{
    if (isFeatureEnabled())
        m_isSequenceRunning = true;
}

void TimeScalerManager::OnSpeedupSequenceEnded()
{
    m_isSequenceRunning = false;
    if (std::exchange(m_isTimeScaled, false))
        Time::setTimeScale(1);
}

void TimeScalerManager::Update()
{
    if (!m_isSequenceRunning || m_isTimeScaled || !Input::hasTouchBegun())
        return;
    m_isTimeScaled = true;
    Time::setTimeScale(timeScale());
}

} // namespace rummage
