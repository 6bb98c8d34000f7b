/*
 * Offers the milestone gift to the home panel's intro as an animation item. The hook asks
 * GiveMilestone, which returns nothing when no gift is due; otherwise the item's start marks the
 * level, creates the overlay and destroys it once its animation has completed.
 */
#include "features/events/challenges/milestones/LevelMilestonesFeature.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/challenges/milestones/LevelMilestones.h"
#include "features/events/challenges/milestones/LevelMilestonesOverlay.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

/// The panel's intro waits while the overlay is up, as it waits for anything under its overlay parent.
std::optional<AnimationItem> GiveMilestone(LevelMilestonesManager& milestones, HomePanel& panel)
{
    if (!milestones.IsGoingToShowPopup())
        return std::nullopt;
    const auto start = [&milestones, &panel] {
        // Checked again because the item may start later than it was made; this call also marks
        // the level as given.
        if (!milestones.HandlePopup())
            return;
        const Ref<LevelMilestonesOverlay> overlay = LevelMilestonesOverlay::Create(panel.overlayParent());
        if (overlay)
            overlay->Animate([overlay] { overlay->object().Destroy(); });
    };
    return AnimationItem{.OnStart = start};
}

} // namespace

void InstallLevelMilestones(Scene& scene)
{
    Components::Register<LevelMilestonesOverlay>();
    auto& milestones = scene.AddManager<LevelMilestonesManager>();
    HomeHooks::introAnimations.Fill("levelMilestones", milestones, GiveMilestone);
}

} // namespace rummage
