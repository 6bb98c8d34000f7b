/*
 * Counts a freeze down frame by frame, as a state and the seconds left.
 */
#include "level/boosters/FreezeTime.h"

#include "config/Config.h"
#include "engine/scene/Time.h"

namespace rummage {

float FreezeTime::totalTime()
{
    return Config::instance().GetValue("game.boosts.freezeTime.duration", 10.f);
}

void FreezeTime::Reset()
{
    m_state = State::IDLE;
    m_timeRemaining = 0;
}

bool FreezeTime::Use()
{
    if (isActive())
        return false;
    // Time and state are set before the event, so listeners already see an active freeze with its
    // full time.
    m_timeRemaining = totalTime();
    m_state = State::ACTIVE;
    OnUsed.Raise();
    return true;
}

void FreezeTime::Update()
{
    if (!isActive())
        return;
    m_timeRemaining -= Time::deltaTime();
    if (m_timeRemaining <= 0) {
        // Resetting first means that listeners to OnDone find the freeze over and may start
        // another.
        Reset();
        OnDone.Raise();
    }
}

Json FreezeTime::Serialize() const
{
    return Json::Object({{"timeRemaining", m_timeRemaining}});
}

void FreezeTime::Deserialize(const Json& json)
{
    // A saved 3.5 resumes with 3.5 seconds left; zero or less gives IDLE. No event is raised.
    m_timeRemaining = std::max(json["timeRemaining"].asFloat(), 0.f);
    m_state = m_timeRemaining > 0 ? State::ACTIVE : State::IDLE;
}

} // namespace rummage
