// Welcome back: all that the rest of the game knows of it.
#pragma once

namespace rummage {

class Scene;

void InstallWelcomeBack(Scene& scene);

} // namespace rummage
