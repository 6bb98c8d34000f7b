/*
 * Load turns each element of the file's "tierData" into one tier, in the file's order, through
 * FromJson. Missing data does not stop the reading: it leaves empty lists, which isUsable lets a
 * caller find before bots are drawn.
 */
#include "features/events/races/noloss/NoLoseRaceTierData.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/values/Json.h"

#include <string_view>

namespace rummage {
namespace {

constexpr std::string_view PATH = "JSON/NoLossRace.json";

// Entries past `limit` are dropped without an error; by default all are kept.
std::vector<float> Numbers(const Json& list, size_t limit = SIZE_MAX)
{
    std::vector<float> numbers;
    for (const Json& number : list.items()) {
        if (numbers.size() < limit)
            numbers.push_back(number.asFloat());
    }
    return numbers;
}

} // namespace

NoLoseRaceTierData NoLoseRaceTierData::FromJson(const Json& json)
{
    // Both weight lists are cut to the number of classes, because an index drawn from them picks
    // one of that many groups of bots. The rate lists may have any length, as the class is clamped
    // to them when they are read.
    return {.botHardnessProbability = Numbers(json["hardnessProbability"], HARDNESS_CLASSES),
        .minRateByHardness = Numbers(json["minRateByHardness"]),
        .maxRateByHardness = Numbers(json["maxRateByHardness"]),
        .minLosses = json["minLosses"].asInt(),
        .maxLosses = json["maxLosses"].asInt(),
        .lossProbabilityByHardness = Numbers(json["lossProbabilityByHardness"], HARDNESS_CLASSES)};
}

std::vector<NoLoseRaceTierData> NoLoseRaceTierData::Load()
{
    const std::optional<Json> file = Json::TryParse(Assets::Read(PATH).value_or(""));
    std::vector<NoLoseRaceTierData> tiers;
    if (file) {
        for (const Json& tier : (*file)["tierData"].items())
            tiers.push_back(FromJson(tier));
    }
    // An unreadable file and one without tiers end alike: an error is logged and the empty list
    // returned.
    if (tiers.empty())
        Log::Error("[NoLossRace] {} holds no tiers", PATH);
    return tiers;
}

// Asks only for the lists from which a bot itself is drawn; the loss weights and the range of
// losses do not count.
bool NoLoseRaceTierData::isUsable() const
{
    return !botHardnessProbability.empty() && !minRateByHardness.empty() && !maxRateByHardness.empty();
}

} // namespace rummage
