// The win-streak tournament's home button.
#pragma once

#include "features/events/tournaments/windows/TournamentButton.h"
#include "features/events/tournaments/winstreak/WinStreakManager.h"

namespace rummage {

class WinStreakButton : public TournamentButton {
public:
    WinStreakButton() : TournamentButton(WinStreakManager::instance()) { }
};

} // namespace rummage
