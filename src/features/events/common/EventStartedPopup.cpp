#include "features/events/common/EventStartedPopup.h"

#include "app/NamedManager.h"
#include "features/events/common/Countdown.h"

namespace rummage {

void EventStartedPopup::ReadProperties(Properties& properties)
{
    m_event = ReadManager<const FeatureManagerBase>(properties);
}

void EventStartedPopup::OnShow(const Params&)
{
    // Back from under another popup, it goes on from what it saw: an event that it saw running may have ended since.
    m_wasRunning = (isReturning() && m_wasRunning) || m_event->timeRemaining() > TimeSpan();
    Bind<Countdown>("TimerText")->Follow([this] { return std::max(m_event->timeRemaining(), TimeSpan()); });
}

void EventStartedPopup::OnUpdate()
{
    if (m_wasRunning && m_event->isOnline() && m_event->timeRemaining() <= TimeSpan())
        Close(true);
    else
        ClickOnBackKey("ButtonConfirm");
}

} // namespace rummage
