/*
 * Keeps one fixed table that ties each mission name to its description and, for some, a test of
 * whether the mission can be completed at present. Lookups return pointers into that table, and
 * the kind then answers for a given mission. The tests read the profile and the event managers at
 * the moment of the call, so the same mission may pass once and fail later.
 */
#include "features/passes/missions/SeasonPassMissionKinds.h"

#include "app/strings/StringManager.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "features/missions/MissionKinds.h"
#include "profile/Balance.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/events/ProfileChallenges.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rummage {
namespace {

using namespace MissionKinds;

/// A booster mission asks only as many uses as the player holds.
template <auto BOOSTER>
bool HoldsBoosters(const SeasonPassMission& mission)
{
    // BOOSTER is a pointer to a member of ProfilePlayer, so this one template serves every booster
    // and the table names the counter to read.
    return (Profile::instance().player().*BOOSTER).value() >= mission.amount;
}

// The event must be running, and what is left of its total goal must cover the mission. With a
// total of 100 and 95 collected, a mission of 5 passes and one of 6 does not. The sum is made in
// 64 bits so that it cannot overflow an int.
bool WeeklyItemsLeft(const SeasonPassMission& mission)
{
    const WeeklyChallengeManager* weekly = WeeklyChallengeManager::existing();
    return weekly && weekly->initialized() && weekly->IsChallengeActive()
        && weekly->CalcTotalTiersGoal()
        >= int64_t{Profile::instance().weeklyChallenge().tierItemsCollected} + mission.amount;
}

/// While the picture runs, and asks for at least as many items as the mission.
bool PictureItemsLeft(const SeasonPassMission& mission)
{
    // The manager may not exist or may not be initialized yet; both are checked before its status
    // is read, and either one rules the mission out.
    const PictureEventManager* pictures = PictureEventManager::existing();
    return pictures && pictures->initialized() && pictures->status() == RevealEventStatus::ACTIVE
        && pictures->HowMuchMoreCurrencyNeeded() >= mission.amount;
}

// Built on the first call and kept until the program ends, which is what lets the span and the
// pointers handed out below stay valid. The size is part of the type: a new kind needs the 17
// raised here and in the table, and a number set too high would leave entries with empty names.
const std::array<SeasonPassMissionKind, 17>& Kinds()
{
    static const std::array<SeasonPassMissionKind, 17> kinds{{
        {COLLECT_EXTRA_TIME, "seasonPassMissionCollectXExtraTimeItemsDesc"},
        {COLLECT_ITEMS, "seasonPassMissionCollectXItemsFromLevelsDesc"},
        {COLLECT_LIGHTNINGS, "seasonPassMissionCollectXLightningsDesc"},
        {COLLECT_WEEKLY_ITEMS, "seasonPassMissionCollectXWeeklyItemsDesc", WeeklyItemsLeft},
        {EARN_STARS, "seasonPassMissionEarnXStarsDesc"},
        {PLAY_MINUTES, "seasonPassMissionPlayForXMinutesDesc"},
        {USE_FREEZE_TIME, "seasonPassMissionUseFreezeTimeDesc", HoldsBoosters<&ProfilePlayer::freezeTime>},
        {USE_MAGNETS, "seasonPassMissionUseMagnetsDesc", HoldsBoosters<&ProfilePlayer::magnets>},
        {USE_SHUFFLE, "seasonPassMissionUseShuffleDesc", HoldsBoosters<&ProfilePlayer::shuffles>},
        {USE_UNDO, "seasonPassMissionUseUndoDesc", HoldsBoosters<&ProfilePlayer::undo>},
        {WIN_WITH_3_STARS, "seasonPassMissionWinXLevelsWith3StarsDesc"},
        {CLEAR_THE_BOARD, "seasonPassMissionClearTheBoardDesc"},
        {COLLECT_PICTURE_ITEMS, "seasonPassMissionCollectXPictureItemsDesc", PictureItemsLeft},
        {COMPLETE_EXTRA_HARD, "seasonPassMissionCompleteXExtraHardLevelsDesc"},
        {COMPLETE_HARD, "seasonPassMissionCompleteXHardLevelsDesc"},
        {WIN_IN_A_ROW, "seasonPassMissionWinXLevelsInARowDesc"},
        {WIN_FIRST_TRY, "seasonPassMissionWinXLevelsFirstTryDesc"},
    }};
    return kinds;
}

} // namespace

std::string SeasonPassMissionKind::GetDescText(const SeasonPassMission& mission) const
{
    // The amount is the only argument, so a description can refer to {0} alone.
    return StringManager::FormatString(descriptionId, mission.amount);
}

std::span<const SeasonPassMissionKind> SeasonPassMissionKinds()
{
    return Kinds();
}

const SeasonPassMissionKind* FindSeasonPassMissionKind(std::string_view name)
{
    const auto& kinds = Kinds();
    // Names are compared exactly, one after another. An empty or unknown name matches no entry and
    // gives null, which callers must check.
    const auto found = std::ranges::find(kinds, name, &SeasonPassMissionKind::name);
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace rummage
