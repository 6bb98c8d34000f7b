// The popup "starTournamentStarted", for a player who has not scored in the running tournament.
#pragma once

#include "features/events/common/EventStartedPopup.h"
#include "features/events/tournaments/star/StarTournamentManager.h"

namespace rummage {

class StarTournamentStartedPopup : public EventStartedPopup {
public:
    StarTournamentStartedPopup() : EventStartedPopup(StarTournamentManager::instance()) { }
};

} // namespace rummage
