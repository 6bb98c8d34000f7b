// Crown rush's place in the level, the game screen, the pre-game popup and the home screen.
#pragma once

namespace rummage {

class Scene;

void InstallCrownRush(Scene& scene);

} // namespace rummage
