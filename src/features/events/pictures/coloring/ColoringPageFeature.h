// The colouring page event: its manager, its share of the level, and the windows that show it.
#pragma once

namespace rummage {

class Scene;

void InstallColoringPage(Scene& scene);

} // namespace rummage
