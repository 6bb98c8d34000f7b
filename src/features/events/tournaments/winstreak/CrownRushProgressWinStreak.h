// The win-streak tournament's card in the pre-game popup: the crowns on its bar of wins.
#pragma once

#include "gameflow/pregame/PreGameHooks.h"

namespace rummage {

/// Shown while the win-streak tournament runs.
class CrownRushProgressWinStreakElement : public PreGameCard {
public:
    void OnShow() override;
};

} // namespace rummage
