// The popup "winStreakStarted", for a player who has not scored in the running tournament.
#pragma once

#include "features/events/common/EventStartedPopup.h"
#include "features/events/tournaments/winstreak/WinStreakManager.h"

namespace rummage {

class WinStreakStartedPopup : public EventStartedPopup {
public:
    WinStreakStartedPopup() : EventStartedPopup(WinStreakManager::instance()) { }
};

} // namespace rummage
