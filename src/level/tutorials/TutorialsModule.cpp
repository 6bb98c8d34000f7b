/*
 * Registers the tutorial components, adds the catalogue as a manager of the scene, and connects it
 * to the level's hook for missed tutorials.
 */
#include "level/tutorials/TutorialsModule.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "level/LevelHooks.h"
#include "level/tutorials/HandCursor.h"
#include "level/tutorials/TutorialBasicGameplay.h"
#include "level/tutorials/TutorialInstructionsPanel.h"
#include "level/tutorials/TutorialManager.h"
#include "level/tutorials/TutorialSpecialElement.h"

namespace rummage {

void InstallTutorials(Scene& scene)
{
    Components::Register<TutorialBasicGameplay, TutorialSpecialElement, TutorialInstructionsPanel, HandCursor>();
    auto& tutorials = scene.AddManager<TutorialManager>();
    // Needs the manager that was just added, as the hook calls its member function on that object.
    LevelHooks::missedTutorialLevel.Fill(tutorials, &TutorialManager::GetMissedInGameTutorialLevel);
}

} // namespace rummage
