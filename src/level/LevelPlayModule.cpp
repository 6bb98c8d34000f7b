/*
 * Ties Level to chests, economy, segmentation and remote configuration through hooks and static
 * events. A victory counts down the chests in a victory step, and both victory and quitting pass
 * SegmentationManager a short summary of the attempt. The subscriptions belong to the scene's
 * root.
 */
#include "level/LevelPlayModule.h"

#include "config/Config.h"
#include "economy/EconomyHooks.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/collector/CollectiblesCollector.h"
#include "level/collector/Collector.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileChests.h"
#include "segmentation/RemoteConfigManager.h"
#include "segmentation/SegmentationManager.h"

namespace rummage {
namespace {

LevelAttempt AttemptOf(const Level& level)
{
    return {level.index(), level.stats().levelItemsCollected, level.stats().totalDuration};
}

void CountTowardChests(Level& level)
{
    const Config& config = Config::instance();
    ProfileChests& chests = Profile::instance().chests();
    // Both counters run downwards, towards the next chest.
    if (config.GetValue("chests.levelChestEnabled", false))
        --chests.levelsLeftToWin;
    // True for a savedLevel of 0 or 1. The stars of such a win do not count, though the level
    // chest still does.
    const bool wasFirstLevel = Profile::instance().progress().savedLevel < 2;
    if (config.GetValue("chests.starChestEnabled", false) && !wasFirstLevel)
        chests.starsLeftToCollect -= level.stats().starsAwarded;
}

} // namespace

void InstallLevelPlay(Scene& scene)
{
    Components::Register<Level, Collector, CollectiblesCollector>();
    LevelHooks::victorySteps.Fill("chests", CountTowardChests);
    EconomyHooks::isLevelInLoop.Fill(Level::IsCurrentLevelInLoop);

    const Owner run = scene.root();
    // AttemptOf builds a new summary at the moment of the event, from the statistics as they then
    // stand.
    Level::OnVictory.Subscribe(run, [](Level& level) { SegmentationManager::OnLevelVictory(AttemptOf(level)); });
    Level::OnQuit.Subscribe(run, [](Level& level) { SegmentationManager::OnLevelQuit(AttemptOf(level)); });
    Level::OnComplete.Subscribe(run, RemoteConfigManager::LoadOnlyBraze);
}

} // namespace rummage
