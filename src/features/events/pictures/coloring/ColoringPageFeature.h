// The colouring page event: its manager, its share of the level, and the windows that show it.
#pragma once

namespace rummage {

class Scene;

/// The components of its templates, which the game knows before the feature is installed.
void RegisterColoringPageComponents();

void InstallColoringPage(Scene& scene);

} // namespace rummage
