#include "features/events/common/EventStartedPopup.h"

#include "features/events/common/Countdown.h"

namespace rummage {

void EventStartedPopup::OnShow(const Params&)
{
    Bind<Countdown>("TimerText")->Follow([this] { return m_event->timeRemaining(); });
}

} // namespace rummage
