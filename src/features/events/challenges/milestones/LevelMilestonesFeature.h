// The level milestones: all that the rest of the game knows of them.
#pragma once

namespace rummage {

class Scene;

void InstallLevelMilestones(Scene& scene);

} // namespace rummage
