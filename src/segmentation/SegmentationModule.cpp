/*
 * Adds the segmentation manager to a scene and connects the server and analytics hooks to its
 * static functions.
 */
#include "segmentation/SegmentationModule.h"

#include "analytics/AnalyticsHooks.h"
#include "backend/server/ServerHooks.h"
#include "engine/scene/Scene.h"
#include "segmentation/SegmentationManager.h"

namespace rummage {

void InstallSegmentation(Scene& scene)
{
    scene.AddManager<SegmentationManager>();
    ServerHooks::habitsReceived.Fill(SegmentationManager::ApplyHabitsChangesFromServer);
    // A function, not a value, so the lock is worked out anew at each call.
    AnalyticsHooks::parameters.Fill("segmentation",
        {{"isLockedSkill", [] { return Json(!SkillModel::shouldSetSkillSegmentLockAfterPurchaseMechnism()); }}});
}

} // namespace rummage
