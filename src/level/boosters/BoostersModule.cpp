/*
 * Registers the component types with the template system, adds the super booster's manager to the
 * scene, and fills two hooks through which the level and the board reach this code. The start hook
 * adds junk items for an active bonus, and the board hook creates mystery boxes.
 */
#include "level/boosters/BoostersModule.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/boosters/Boosters.h"
#include "level/boosters/FreezeTimeOverlay.h"
#include "level/boosters/super/SuperBoosterActivationOverlay.h"
#include "level/boosters/super/SuperBoosterItem.h"
#include "level/boosters/super/SuperBoosterManager.h"
#include "level/boosters/super/SuperBoosterStartPopup.h"
#include "level/boosters/super/SuperBoosterTutorialOverlay.h"
#include "level/specials/MysteryBox.h"
#include "level/specials/TreasureChest.h"
#include "level/specials/TreasureChestKey.h"
#include "level/specials/lightning/LightningArc.h"

namespace rummage {

void InstallBoosters(Scene& scene)
{
    Components::Register<Boosters, FreezeTimeOverlay, LightningArc, TreasureChest, TreasureChestKey, TutorialOverlay>();
    Components::Register<SuperBoosterActivationOverlay, SuperBoosterItem, SuperBoosterStartPopup,
        SuperBoosterTutorialOverlay>();

    // The hook below captures this reference, so the manager must live for as long as the hook can
    // be called.
    auto& superBooster = scene.AddManager<SuperBoosterManager>();
    LevelHooks::startModifiers.Fill(
        "superBooster", [&superBooster](const Level& level, LevelStartModifiers& modifiers) {
            if (level.mode() == Level::Mode::STANDARD && superBooster.isBonusActive())
                modifiers.junkItems += superBooster.junkItemsToAdd();
        });
    // Lets the board create boxes through the hook instead of calling MysteryBox itself.
    BoardHooks::createMysteryBox.Fill(MysteryBox::Create);
}

} // namespace rummage
