// The weekly team chest with its missions, and all that the rest of the game knows of it.
#pragma once

namespace rummage {

class Scene;

void InstallTeamChest(Scene& scene);

} // namespace rummage
