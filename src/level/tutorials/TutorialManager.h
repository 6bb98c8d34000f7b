// The catalogue of tutorials: which one belongs to a level, and which was missed and must be caught up with.
// Level indices count from 0. A tutorial comes whenever its level does, completed or not.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Singleton.h"
#include "level/tutorials/TutorialProperties.h"

#include <set>

namespace rummage {

class Level;
class Tutorial;

class TutorialManager : public ManagerBase, public Singleton<TutorialManager> {
public:
    /// A fault in the catalogue is logged and leaves the manager uninitialised, with no tutorials.
    void Init() override;

    /// Those of the levels first, and by level.
    const std::vector<TutorialProperties>& properties() const { return m_properties; }
    /// Null for an unknown id.
    const TutorialProperties* GetProperties(std::string_view id) const;

    /// Empty when the level has none.
    Ref<Tutorial> LoadInGameTutorial(int levelIndex, Level& level, Object& parent) const;

    Ref<Tutorial> LoadMetagameTutorial(int levelIndex, Object& parent) const;
    /// An entry with a trigger comes at its level or any later one, but only while the trigger is set.
    void SetTrigger(std::string trigger) { m_activeTriggers.insert(std::move(trigger)); }
    void ResetActiveTriggers() { m_activeTriggers.clear(); }

    /// The earliest level that teaches an element of `level` which the player has passed by; -1 for none.
    int GetMissedInGameTutorialLevel(const LevelProperties& level) const;

private:
    const TutorialProperties* FindInGame(int levelIndex) const;
    const TutorialProperties* FindMetagame(int levelIndex) const;

    std::vector<TutorialProperties> m_properties;
    std::set<std::string> m_activeTriggers;
};

} // namespace rummage
