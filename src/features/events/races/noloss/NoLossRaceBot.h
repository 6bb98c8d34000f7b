// One simulated racer of the no-loss race. Its score climbs from 0 to the target along a Beta curve; each loss drops
// it back to 0, from where it climbs again. Never saved: the race's start and the player's id give the same bots.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Random.h"
#include "features/events/races/noloss/NoLoseRaceTierData.h"

#include <string>
#include <vector>

namespace rummage {

struct NoLossRaceBot {
    /// The racers of one race, before the losses are spread over them.
    struct Field {
        int target = 0;
        /// The tier, counted from 0: the first two wait a little longer before they score.
        int tierIdx = 0;
        /// Scales how long each bot takes, from 0.1 to 100.
        float durationMultiplier = 1;
    };

    /// `count` bots of that tier, in a fixed order of draws from `random`, shuffled.
    static std::vector<NoLossRaceBot> Draw(Random& random, const NoLoseRaceTierData& tier, const Field& field,
        const std::vector<std::string>& names, int count);

    /// Adds a loss at `percent` (0 to 99) of the way from the last one to the finish that it would have made.
    void AddLossPoint(float percent);
    /// Minutes from the race's start to its last finish.
    float GetFinalDuration() const;
    /// Its score at `current` in a race that began at `start`.
    int GetScore(DateTime start, DateTime current) const;
    int numOfLosses() const { return static_cast<int>(lossPoints.size()); }

    std::string name;
    /// A team badge, 1 to 109.
    int badge = 1;
    bool inTeam = false;
    /// 0 to 3.
    int hardnessIdx = 0;
    /// The race's target.
    int finalScore = 0;
    /// Minutes from a start, or a loss, to the target.
    float durationWithoutLosses = 0;
    /// After each start and loss, the wait before the score leaves 0.
    TimeSpan startInterval;
    /// The shape of its curve.
    float alpha = 2;
    float beta = 2;
    /// Minutes after the race's start, rising.
    std::vector<float> lossPoints;
};

} // namespace rummage
