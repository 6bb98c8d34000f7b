/*
 * Moves the two mission boards and their missions between memory and the saved profile. Each
 * board's List builds the missions that its empty slots hold and hands them to the shared
 * ListBoard, which lists progress, slots and history.
 */
#include "profile/passes/ProfileMissions.h"

#include "profile/Fields.h"

namespace rummage {

void Mission::List(Fields& fields)
{
    fields.Add("type", type);
    fields.Amount("amount", amount);
    fields.Amount("conditionAmount", conditionAmount);
    fields.Amount("keysReward", keysReward);
    fields.Add("difficulty", difficulty);
    fields.Add("weight", weight);
}

void SeasonPassMission::List(Fields& fields)
{
    fields.Add("name", name);
    fields.Add("type", type);
    fields.Add("iconName", iconName);
    fields.Amount("amount", amount);
    fields.Amount("conditionAmount", conditionAmount);
    fields.Amount("keysReward", keysReward);
    fields.Add("difficulty", difficulty);
    fields.Add("weight", weight);
}

// Defined here and not in the header, so only the boards whose List stands in this file can use
// it; a new board elsewhere would fail to link.
template <class MissionRecord, size_t SLOTS>
void MissionBoard<MissionRecord, SLOTS>::ListBoard(Fields& fields, const Missions& emptySlots)
{
    fields.Overlaid("lastAmountProgress", lastAmountProgress);
    fields.Overlaid("currentAmountProgress", currentAmountProgress);
    fields.HoldCounts(lastAmountProgress, currentAmountProgress);
    fields.Overlaid("activeMissions", activeMissions, emptySlots);
    fields.Add("previousMissions", previousMissions);
    fields.Amount("totalKeysFromMissions", totalKeysFromMissions);
}

void ProfileMissions::List(Fields& fields)
{
    using enum MissionDifficulty;
    // An empty slot still has its difficulty, by position: slot 0 NORMAL, 1 HARD, 2 VERY_HARD. The
    // type stays empty, which marks the slot as waiting.
    ListBoard(fields, {{{.difficulty = NORMAL}, {.difficulty = HARD}, {.difficulty = VERY_HARD}}});
}

void ProfileSeasonPassMissions::List(Fields& fields)
{
    using enum SeasonPassMissionDifficulty;
    const SeasonPassMission easy{.difficulty = EASY}, medium{.difficulty = MEDIUM}, hard{.difficulty = HARD};
    // Two slots for each difficulty: 0 and 1 easy, 2 and 3 medium, 4 and 5 hard.
    ListBoard(fields, {easy, easy, medium, medium, hard, hard});
}

} // namespace rummage
