#include "features/services/achievements/AchievementsFeature.h"

#include "backend/server/ServerManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/services/achievements/AchievementsManager.h"
#include "features/services/achievements/BadgeAchievedOverlay.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "social/SocialHooks.h"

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

/// The badge of the highest tier completed; empty for a key or tier that the catalogue lacks.
std::string BadgePicture(const AchievementsManager& achievements, std::string_view key, int tiers)
{
    const Achievement::Type type = Achievement::TypeOf(key);
    for (const Achievement& achievement : achievements.achievements()) {
        if (type != Achievement::Type::NONE && achievement.type == type && achievement.tier == tiers)
            return achievement.badge;
    }
    return {};
}

} // namespace

void InstallAchievements(Scene& scene)
{
    Components::Register<BadgeAchievedOverlay>();
    auto& achievements = scene.AddManager<AchievementsManager>();
    HomeHooks::unskippablePopups.Fill("achievements", achievements, ShowBadgeIfDue);
    SocialHooks::badgePicture.Fill(
        [&achievements](std::string_view key, int tiers) { return BadgePicture(achievements, key, tiers); });
}

} // namespace rummage
