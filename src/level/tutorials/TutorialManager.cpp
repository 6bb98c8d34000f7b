/*
 * Loads the tutorial entries into one sorted list and answers lookups by scanning it, where the
 * first entry that passes wins. Until Init has filled the list, the lookups find nothing. The
 * in-game and metagame searches each sit behind their own configuration switch, read at every
 * call, and a found entry is loaded as a view under the given parent. The search for missed
 * tutorials also weighs the player's saved level and completed ids.
 */
#include "level/tutorials/TutorialManager.h"

#include "config/Config.h"
#include "engine/core/Log.h"
#include "level/data/LevelManager.h"
#include "level/data/LevelProperties.h"
#include "level/tutorials/Tutorial.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileTutorials.h"

#include <algorithm>

namespace rummage {
namespace {

/// Remote levels may have taken the element out of the level that is meant to teach it.
bool IsElementInItsLevel(const TutorialProperties& tutorial)
{
    const auto level
        = LevelManager::instance().GetProperties(tutorial.level(), Profile::instance().progress().difficulty);
    // A level without properties counts as not holding the element.
    return level && tutorial.CheckInjectConditions(*level);
}

template <class Test>
const TutorialProperties* FindFirst(const std::vector<TutorialProperties>& tutorials, Test test)
{
    const auto found = std::ranges::find_if(tutorials, test);
    return found == tutorials.end() ? nullptr : &*found;
}

} // namespace

void TutorialManager::Init()
{
    try {
        for (TutorialProperties& tutorial : TutorialProperties::LoadAll()) {
            // Compares with the entries pushed so far. GetProperties never matches an empty id, so
            // entries without one are not refused here.
            if (GetProperties(tutorial.id))
                throw JsonError("\"" + tutorial.id + "\" is listed twice");
            m_properties.push_back(std::move(tutorial));
        }
    } catch (const JsonError& error) {
        // Entries ahead of a duplicate are already in the list, so it is emptied to leave all or
        // nothing.
        m_properties.clear();
        return Log::Error("[TutorialManager] Cannot load {}: {}", TutorialProperties::PATH, error.what());
    }
    // Stable, so entries of the same type and level keep their file order, and FindFirst picks the
    // earlier one.
    std::ranges::stable_sort(m_properties, {},
        [](const TutorialProperties& tutorial) { return std::pair(tutorial.type, tutorial.level()); });
    m_initialized = true;
}

const TutorialProperties* TutorialManager::GetProperties(std::string_view id) const
{
    return FindFirst(
        m_properties, [&](const TutorialProperties& tutorial) { return !id.empty() && tutorial.id == id; });
}

const TutorialProperties* TutorialManager::FindInGame(int levelIndex) const
{
    if (!Config::instance().GetValue("tutorials.inGameEnabled", false))
        return nullptr;
    return FindFirst(m_properties, [&](const TutorialProperties& tutorial) {
        return tutorial.type == TutorialType::IN_GAME && tutorial.level() == levelIndex && tutorial.isSwitchedOn()
            && (!tutorial.injectConditions || IsElementInItsLevel(tutorial));
    });
}

const TutorialProperties* TutorialManager::FindMetagame(int levelIndex) const
{
    if (!Config::instance().GetValue("tutorials.metagameEnabled", false))
        return nullptr;
    return FindFirst(m_properties, [&](const TutorialProperties& tutorial) {
        if (tutorial.type != TutorialType::METAGAME)
            return false;
        // Without a trigger the level must match exactly. With its trigger set, an entry for index
        // 4 also comes at index 9.
        if (tutorial.metaGameTrigger.empty())
            return tutorial.level() == levelIndex;
        return tutorial.level() <= levelIndex && m_activeTriggers.contains(tutorial.metaGameTrigger);
    });
}

Ref<Tutorial> TutorialManager::LoadInGameTutorial(int levelIndex, Level& level, Object& parent) const
{
    const TutorialProperties* tutorial = FindInGame(levelIndex);
    return tutorial ? Tutorial::Load(tutorial->id, tutorial->prefab, parent, &level) : nullptr;
}

Ref<Tutorial> TutorialManager::LoadMetagameTutorial(int levelIndex, Object& parent) const
{
    const TutorialProperties* tutorial = FindMetagame(levelIndex);
    return tutorial ? Tutorial::Load(tutorial->id, tutorial->prefab, parent, nullptr) : nullptr;
}

int TutorialManager::GetMissedInGameTutorialLevel(const LevelProperties& level) const
{
    if (!Config::instance().GetValue("tutorials.injectionEnabled", false))
        return -1;
    Profile& profile = Profile::instance();
    // Starting from the saved level lets only earlier ones count. With 12 saved and candidates at
    // 7 and 4 it ends at 4; with no candidate it stays 12, which gives -1.
    int earliest = profile.progress().savedLevel;
    for (const TutorialProperties& tutorial : m_properties) {
        if (tutorial.type == TutorialType::IN_GAME && tutorial.level() < earliest && tutorial.isSwitchedOn()
            && !profile.tutorials().completed.contains(tutorial.id) && tutorial.CheckInjectConditions(level)
            && IsElementInItsLevel(tutorial))
            earliest = tutorial.level();
    }
    return earliest < profile.progress().savedLevel ? earliest : -1;
}

} // namespace rummage
