#include "features/events/challenges/loginstreak/LoginStreakFeature.h"

#include "backend/server/ServerHooks.h"
#include "engine/scene/Scene.h"
#include "features/events/challenges/loginstreak/LoginStreakManager.h"

namespace rummage {

void InstallLoginStreak(Scene& scene)
{
    auto& streak = scene.AddManager<LoginStreakManager>();
    // The reply has put the server's streak into the profile: the count goes on from there.
    ServerHooks::appOpenPlayer.Fill(
        "loginStreak", streak, [](LoginStreakManager& manager, const Json&) { manager.Refresh(); });
}

} // namespace rummage
