// Drops the current crown's prize, lightning bolts and then clocks, onto the board as a level begins.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace rummage {

class Board;
class Level;

class CrownRush : public Component {
public:
    /// The prize is on the board.
    static inline Event<> OnActivated;

    /// `delay` is in seconds of game time.
    void Activate(Level& level, float delay);
    /// Calls off a drop that is still to come.
    void Reset() { StopAllCoroutines(); }

private:
    static void GenerateItems(Board& board);
};

} // namespace rummage
