#include "tools/leveleditor/model/LevelEditorCursor.h"

#include "engine/values/Strings.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"

#include <fmt/core.h>

namespace rummage::LevelEditorCursor {
namespace {

ProfileProgress& progress()
{
    return Profile::instance().progress();
}

} // namespace

std::optional<LevelProperties> Find(LevelMode mode)
{
    if (mode != LevelMode::STANDARD)
        return std::nullopt;
    // Only the built-in set: from the item packs' first level on, the game would play the packs' counter instead.
    const LevelManager& levels = LevelManager::instance();
    const int index = levels.NormalizeLevelIndex(progress().savedLevel, true);
    if (index < 0)
        return std::nullopt;
    progress().savedLevel = index;
    return levels.GetProperties(index, progress().difficulty, true);
}

std::string Path(LevelMode mode)
{
    return mode == LevelMode::STANDARD ? LevelManager::GetPath(progress().savedLevel, progress().difficulty) : "";
}

std::optional<LevelValidator::Options> ValidationOptions(LevelMode mode)
{
    if (mode != LevelMode::STANDARD)
        return std::nullopt;
    return LevelValidator::Options{.mode = mode, .index = progress().savedLevel, .difficulty = progress().difficulty};
}

void Step(LevelMode mode, int delta)
{
    const int count = LevelManager::instance().count();
    if (mode == LevelMode::STANDARD && count > 0)
        progress().savedLevel = ((progress().savedLevel + delta) % count + count) % count;
}

std::optional<std::string> Title(LevelMode mode, bool dirty)
{
    if (mode != LevelMode::STANDARD)
        return std::nullopt;
    return fmt::format(
        "Level {0} ({1}){2}", progress().savedLevel + 1, ToLower(EnumName(progress().difficulty)), dirty ? "*" : "");
}

} // namespace rummage::LevelEditorCursor
