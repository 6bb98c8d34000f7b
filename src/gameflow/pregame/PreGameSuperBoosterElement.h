// The tile that shows how near the streak of wins is to the super booster. It is part of the piece PreGameBoosters.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class PreGameSuperBoosterElement : public Component {
public:
    enum class State { LOCKED, UNLOCKED, BONUS_ACTIVE, DISABLED };

    void Refresh();

private:
    void SetState(State state);
};

} // namespace rummage
