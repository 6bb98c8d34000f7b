// The five steps of a streak with the points that each is worth, of which the current crown's is lit.
// In a template it is the piece <WinStreakWins/>, 760 by 150.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class WinStreakProgressBarWins : public Component {
public:
    void Refresh();
};

} // namespace rummage
