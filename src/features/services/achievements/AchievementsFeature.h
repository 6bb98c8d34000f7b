// Achievements: counters that the game moves, tiers that they complete, the badge shown for each, and the phone's own
// achievements service that hears of them.
#pragma once

namespace rummage {

class Scene;

void InstallAchievements(Scene& scene);

} // namespace rummage
