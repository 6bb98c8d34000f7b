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
    Bind<Countdown>("TimerText")->Follow([this] { return m_event->timeRemaining(); });
}

} // namespace rummage
