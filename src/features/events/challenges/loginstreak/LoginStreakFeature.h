// The login streak: all that the rest of the game knows of it.
#pragma once

namespace rummage {

class Scene;

void InstallLoginStreak(Scene& scene);

} // namespace rummage
