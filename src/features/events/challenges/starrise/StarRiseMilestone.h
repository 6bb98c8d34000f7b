// One rung of the star-rise ladder: the stars from which it counts, those that complete it, and its reward table.
#pragma once

#include "profile/records/Reward.h"

#include <string>
#include <vector>

namespace rummage {

struct StarRiseMilestone {
    int startValue = 0;
    int endValue = 0;
    /// The top rung, which has the special present.
    bool specialReward = false;
    std::string rewardName;

    /// A fresh draw of its table on every call, so what is shown and what is granted may differ.
    std::vector<Reward> reward() const;
    /// 0 below its start, 1 from its end on, and the fraction between; a rung of no width is 0 or 1.
    float GetCurrentProgress(float value) const;
    /// From its start to its end, both included.
    bool Contains(float value) const { return value >= startValue && value <= endValue; }
};

} // namespace rummage
