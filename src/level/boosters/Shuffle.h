// The booster that tosses the heap so that it settles anew, and then cools down.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace rummage {

class Board;
class Goals;

class Shuffle : public Component {
public:
    enum class State { COOLDOWN, READY };

    static inline Event<> OnUsed;

    void Init(Board& board);
    void Reset() { SetState(State::READY); }
    void SetState(State state);
    /// A share `assistFactor` of the goal items and special items comes down on top. False while it cools down.
    bool Use(const Goals& goals, float assistFactor);

private:
    void Update() override;
    void TickHaptics();

    Ref<Board> m_board;
    State m_state = State::READY;
    float m_timer = 0;
    int m_hapticsToPlay = 0;
    /// Frames until the next tick.
    int m_skipUpdateHaptic = 0;
};

} // namespace rummage
