/*
 * Saves, restores and clears the counters of an attempt. Serialize and Deserialize walk the same
 * table, FIELDS, which ties a saved key to a member of LevelCounts, so the two cannot disagree
 * about a name or a type. The tallies of special elements look after themselves and are stored
 * beside the counters under a key of their own.
 */
#include "level/stats/LevelStats.h"

namespace rummage {
namespace {

// The variant holds a pointer to a member of one of three types. A counter of a further type needs
// another alternative here and a Read overload to match. A new member of LevelCounts is cleared by
// Reset without more ado, but is saved only once it has a row in FIELDS.
struct Field {
    std::string_view key;
    std::variant<int LevelCounts::*, float LevelCounts::*, bool LevelCounts::*> member;
};

/// In the order of the saved form.
constexpr Field FIELDS[] = {
    {"boardSize", &LevelCounts::boardSize},
    {"boardSizeBase", &LevelCounts::boardSizeBase},
    {"boardSizeFactor", &LevelCounts::boardSizeFactor},
    {"assist", &LevelCounts::assist},
    {"timeUpRevives", &LevelCounts::timeUpRevives},
    {"timeUpFreeRevives", &LevelCounts::timeUpFreeRevives},
    {"timeUpVideoRevives", &LevelCounts::timeUpVideoRevives},
    {"videoTotalTimeAdded", &LevelCounts::videoTotalTimeAdded},
    {"collectorFullRevives", &LevelCounts::collectorFullRevives},
    {"collectorFullFreeRevives", &LevelCounts::collectorFullFreeRevives},
    {"collectorFullVideoRevives", &LevelCounts::collectorFullVideoRevives},
    {"magnetFailCount", &LevelCounts::magnetFailCount},
    {"undoFailCount", &LevelCounts::undoFailCount},
    {"shuffleFailCount", &LevelCounts::shuffleFailCount},
    {"freezeTimeFailCount", &LevelCounts::freezeTimeFailCount},
    {"lightningFailCount", &LevelCounts::lightningFailCount},
    {"magnetsUsed", &LevelCounts::magnetsUsed},
    {"freezeTimeUsed", &LevelCounts::freezeTimeUsed},
    {"undoUsed", &LevelCounts::undoUsed},
    {"shufflesUsed", &LevelCounts::shufflesUsed},
    {"extraTimeUsed", &LevelCounts::extraTimeUsed},
    {"superLightningUsed", &LevelCounts::superLightningUsed},
    {"superBoosterUsed", &LevelCounts::superBoosterUsed},
    {"boosterHighlights", &LevelCounts::boosterHighlights},
    {"pearlsCollected", &LevelCounts::pearlsCollected},
    {"goldenPearlsCollected", &LevelCounts::goldenPearlsCollected},
    {"coinsCollected", &LevelCounts::coinsCollected},
    {"finalGoalTime", &LevelCounts::finalGoalTime},
    {"totalDuration", &LevelCounts::totalDuration},
    {"originalDuration", &LevelCounts::originalDuration},
    {"totalFrames", &LevelCounts::totalFrames},
    {"timeRemainingScore", &LevelCounts::timeRemainingScore},
    {"score", &LevelCounts::score},
    {"starsAwarded", &LevelCounts::starsAwarded},
    {"currentCrownLevel", &LevelCounts::currentCrownLevel},
    {"currentBatLevel", &LevelCounts::currentBatLevel},
    {"hintShownCounter", &LevelCounts::hintShownCounter},
    {"levelItemsCollected", &LevelCounts::levelItemsCollected},
    {"goalItemsCollected", &LevelCounts::goalItemsCollected},
    {"junkItemsCollected", &LevelCounts::junkItemsCollected},
    {"coinsSpent", &LevelCounts::coinsSpent},
    {"completed", &LevelCounts::completed},
    {"holdBoardCount", &LevelCounts::holdBoardCount},
    {"holdBoardTotalTime", &LevelCounts::holdBoardTotalTime},
};

// The overloads let one generic lambda in Deserialize serve the whole table: the type of the
// member it is given selects the conversion.
void Read(const Json& json, int& value)
{
    value = json.asInt();
}

void Read(const Json& json, float& value)
{
    value = json.asFloat();
}

void Read(const Json& json, bool& value)
{
    value = json.asBool();
}

} // namespace

// These keys are separate from the saved ones: magnetsUsed is stored as "magnetsUsed" but reported
// as "levelMagnetsUsed". Renaming a key in one place leaves the other as it was.
Json LevelStats::BoostersUsed() const
{
    return Json::Object({
        {"levelMagnetsUsed", magnetsUsed},
        {"levelUndoUsed", undoUsed},
        {"levelShufflesUsed", shufflesUsed},
        {"levelFreezeTimeUsed", freezeTimeUsed},
        {"levelExtraTimeUsed", extraTimeUsed},
        {"levelSuperLightningUsed", superLightningUsed},
    });
}

// This relies on free and video revives being counted in the totals too. With 3 time-up revives, 1
// of them free and 1 by video, and 2 collector-full ones, 1 of them free, it gives 5 - 1 - 1 - 0 -
// 1 = 2.
int LevelStats::totalRevivesWithoutFreeAndVideoRevives() const
{
    return totalRevives() - timeUpVideoRevives - timeUpFreeRevives - collectorFullVideoRevives
        - collectorFullFreeRevives;
}

void LevelStats::Reset()
{
    // The assignment goes through the base, so it puts back the defaults of the plain values, such
    // as 1 for boardSizeFactor, and leaves `elements` alone. That member keeps its board and its
    // subscriptions, and is reset by its own method.
    static_cast<LevelCounts&>(*this) = {};
    elements.Reset();
}

Json LevelStats::Serialize() const
{
    Json json = Json::Object();
    for (const Field& field : FIELDS)
        std::visit([&](auto member) { json.Set(field.key, this->*member); }, field.member);
    return json.Set("elements", elements.Serialize());
}

void LevelStats::Deserialize(const Json& json)
{
    // Without a saved object the attempt starts from the defaults, with the elements counted from
    // the board.
    if (!json.isObject())
        return Reset();
    // Each row of the table is overwritten, so the old values need no clearing first.
    for (const Field& field : FIELDS)
        std::visit([&](auto member) { Read(json[field.key], this->*member); }, field.member);
    elements.Deserialize(json["elements"]);
}

} // namespace rummage
