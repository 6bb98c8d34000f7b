// Star rise's card in the pre-game popup: the multiplier that a first-try win of this level will score. A level that
// has been tried before starts the streak again.
#pragma once

#include "gameflow/pregame/PreGameHooks.h"

namespace rummage {

class StarRisePreGameCard : public PreGameCard {
public:
    void OnShow() override;
};

} // namespace rummage
