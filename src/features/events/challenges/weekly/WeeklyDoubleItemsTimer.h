// The weekly challenge's double-items period on a window: a badge with the time that it has left, shown only while
// it runs. It has the children "DoubleWeeklyAmountContainer" and "DoubleWeeklyTimerText".
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class WeeklyDoubleItemsTimer : public Component {
private:
    void OnEnable() override;
    void Update() override;
};

} // namespace rummage
