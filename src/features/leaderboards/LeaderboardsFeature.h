// The leaderboards: a medal for each won level, and the tab that ranks the season's players and teams by them.
#pragma once

namespace rummage {

class Scene;

void InstallLeaderboards(Scene& scene);

} // namespace rummage
