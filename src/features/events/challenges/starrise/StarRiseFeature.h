// Star rise: all that the rest of the game knows of it.
#pragma once

namespace rummage {

class Scene;

void InstallStarRise(Scene& scene);

} // namespace rummage
