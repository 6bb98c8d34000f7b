#include "features/services/achievements/AchievementsFeature.h"

#include "backend/server/ServerManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/services/achievements/AchievementsManager.h"
#include "features/services/achievements/BadgeAchievedOverlay.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

/// The badge of the first achievement completed since the last was shown; the others of that moment go unshown.
bool ShowBadgeIfDue(AchievementsManager& achievements, HomePanel& panel)
{
    if (achievements.recentlyCompleted().empty())
        return false;
    if (auto* server = ServerManager::existing())
        server->UpdateBadges(achievements.SerializeBadges());
    const Achievement& first = achievements.recentlyCompleted().front();
    const auto overlay = BadgeAchievedOverlay::Create(panel.overlayParent());
    const auto ended = [overlay, &achievements] {
        achievements.ClearRecentlyCompletedAchievements();
        overlay->object().Destroy();
    };
    overlay->Animate(first, first.tier, {&achievements, ended});
    return true;
}

} // namespace

void InstallAchievements(Scene& scene)
{
    Components::Register<BadgeAchievedOverlay>();
    auto& achievements = scene.AddManager<AchievementsManager>();
    HomeHooks::unskippablePopups.Fill("achievements", achievements, ShowBadgeIfDue);
}

} // namespace rummage
