// One season mission in the season pass screen's missions panel, with its counted progress.
#pragma once

#include "features/passes/missions/SeasonPassMissionView.h"

namespace rummage {

class SeasonPassMissionCard final : public SeasonPassMissionView {
public:
    /// `amount` is the slot's counted progress, which may pass the mission's amount.
    void Init(const SeasonPassMission& mission, int amount);
    void RefreshUI(const SeasonPassMission& mission, int amount);
    /// Shrinks the card away, shows the mission, and grows it back.
    void RefreshWithUpdateAnimation(const SeasonPassMission& mission, int amount);

private:
    Coroutine Pop(SeasonPassMission mission, int amount);

    Ref<Routine> m_pop;
};

} // namespace rummage
