#include "tools/leveleditor/model/LevelEditorCursor.h"

#include "base/Utils.h"
#include "engine/values/Strings.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"
#include "profile/events/ProfileHolidayEvents.h"

#include <fmt/core.h>

namespace rummage::LevelEditorCursor {
namespace {

using Challenge = HolidayChallengeManager;

ProfileProgress& progress()
{
    return Profile::instance().progress();
}

int Wrapped(int index, int count)
{
    return (index % count + count) % count;
}

/// A challenge runs in the profile, and its manager is there to point at one of its levels.
bool HasChallenge()
{
    return Challenge::IsAlive() && Challenge::saved().isEventRunning && Challenge::saved().totalLevelsCount > 0;
}

/// Points the challenge's cursor at its level of that index from 0.
void PointAt(int index)
{
    const auto [difficulty, step] = Challenge::GetDifficultyAndStepCalculatedByChallengeLevel(index);
    Challenge::saved().selectedChallengeDifficulty = difficulty;
    Challenge::instance().setStepNumForLevel(step);
}

std::optional<LevelProperties> FindStandard()
{
    // Only the built-in set: from the item packs' first level on, the game would play the packs' counter instead.
    const LevelManager& levels = LevelManager::instance();
    const int index = levels.NormalizeLevelIndex(progress().savedLevel, true);
    if (index < 0)
        return std::nullopt;
    progress().savedLevel = index;
    return levels.GetProperties(index, progress().difficulty, true);
}

std::optional<LevelProperties> FindHolidayChallengeLevel()
{
    if (!HasChallenge())
        return std::nullopt;
    // The file read is then the one written: the challenge would read its last file for any level past it.
    const int index = Challenge::instance().GetLevelIndexForPath();
    const int count = Challenge::saved().totalLevelsCount;
    if (index < 0 || index >= count)
        PointAt(std::clamp(index, 0, count - 1));
    // By its id, which needs no unlocked challenge: the editor edits its levels whatever the player's progress.
    return Challenge::instance().GetLevelProperties(
        Challenge::saved().currentChallengeID, Challenge::instance().GetLevelIndexForPath());
}

} // namespace

std::optional<LevelProperties> Find(LevelMode mode)
{
    switch (mode) {
    case LevelMode::STANDARD: return FindStandard();
    case LevelMode::HOLIDAY_CHALLENGE: return FindHolidayChallengeLevel();
    }
    return std::nullopt;
}

std::string Path(LevelMode mode)
{
    switch (mode) {
    case LevelMode::STANDARD: return LevelManager::GetPath(progress().savedLevel, progress().difficulty);
    case LevelMode::HOLIDAY_CHALLENGE:
        // The file that Find reads, by the challenge's own catalogue: the save's copies of the name and of the count
        // of levels may lead to any file.
        return HasChallenge() ? Challenge::instance().GetLevelPath(
                   Challenge::saved().currentChallengeID, Challenge::instance().GetLevelIndexForPath())
                              : "";
    }
    return "";
}

std::optional<Standing> ValidationStanding(LevelMode mode, bool saving)
{
    switch (mode) {
    case LevelMode::STANDARD:
        return Standing{{.mode = mode, .index = progress().savedLevel, .difficulty = progress().difficulty}, ""};
    case LevelMode::HOLIDAY_CHALLENGE: {
        if (!HasChallenge())
            return std::nullopt;
        const Challenge& challenge = Challenge::instance();
        const int index = saving ? challenge.GetLevelIndexForPath() + 1 : challenge.stepNumForLevel();
        return Standing{{.mode = mode, .index = index}, Challenge::saved().currentChallengeID};
    }
    }
    return std::nullopt;
}

bool Step(LevelMode mode, int delta)
{
    switch (mode) {
    case LevelMode::STANDARD: {
        const int count = LevelManager::instance().count();
        if (count > 0)
            progress().savedLevel = Wrapped(progress().savedLevel + delta, count);
        return count > 0;
    }
    case LevelMode::HOLIDAY_CHALLENGE:
        if (!HasChallenge())
            return false;
        PointAt(Wrapped(Challenge::instance().GetLevelIndexForPath() + delta, Challenge::saved().totalLevelsCount));
        return true;
    }
    return false;
}

std::optional<std::string> Title(LevelMode mode, bool dirty)
{
    const char* mark = dirty ? "*" : "";
    switch (mode) {
    case LevelMode::STANDARD:
        return fmt::format(
            "Level {0} ({1}){2}", progress().savedLevel + 1, ToLower(EnumName(progress().difficulty)), mark);
    case LevelMode::HOLIDAY_CHALLENGE: {
        if (!Challenge::IsAlive())
            return std::nullopt;
        const ProfileHolidayChallenge& saved = Challenge::saved();
        const std::string name = saved.isEventRunning ? Utils::ToTitleCase(saved.currentChallengeID) : "???";
        return fmt::format("{0} Level {1} D{3}{2} ", name, Challenge::instance().stepNumForLevel(), mark,
            saved.selectedChallengeDifficulty);
    }
    }
    return std::nullopt;
}

void OpenHolidayChallengeLevel(const std::string& challengeID, int index)
{
    if (!Challenge::IsAlive())
        return;
    Challenge::instance().CheatSetChallenge(challengeID);
    PointAt(index);
}

bool CanPlayHolidayChallengeLevel()
{
    // Not by reading the level through the save's copy of its file name, which may lead anywhere: the play test
    // hands the game the file that the editor wrote.
    const Challenge* challenge = Challenge::existing();
    return challenge && challenge->initialized() && challenge->isUnlocked() && HasChallenge();
}

} // namespace rummage::LevelEditorCursor
