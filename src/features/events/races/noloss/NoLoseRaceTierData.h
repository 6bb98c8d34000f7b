// How the bots of one tier of the no-loss race are made: how hard each is likely to be, how fast each class plays,
// and how many losses are spread over them. Read from JSON/NoLossRace.json.
#pragma once

#include <span>
#include <vector>

namespace rummage {

class Json;

struct NoLoseRaceTierData {
    /// Bots come in this many classes of hardness; entries past them are ignored.
    static constexpr int HARDNESS_CLASSES = 4;

    /// One element of "tierData"; a missing number reads as 0 and a missing list as empty.
    static NoLoseRaceTierData FromJson(const Json& json);
    /// The tiers of the file, tier 1 first; none, with an error logged, when it cannot be read.
    static std::vector<NoLoseRaceTierData> Load();

    /// It can make bots: every list has an entry.
    bool isUsable() const;

    /// The weight of each class of hardness, when a bot's is drawn.
    std::vector<float> botHardnessProbability;
    /// The fewest and most minutes that a bot of each class takes for a win.
    std::vector<float> minRateByHardness;
    std::vector<float> maxRateByHardness;
    /// The losses spread over the race's bots, inclusive.
    int minLosses = 0;
    int maxLosses = 0;
    /// The weight of each class, when a loss is given to a bot.
    std::vector<float> lossProbabilityByHardness;
};

} // namespace rummage
