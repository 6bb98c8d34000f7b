#pragma once

namespace rummage {

class Scene;

/// Adds the star chest and the level chest to the home screen.
void InstallChests(Scene& scene);

} // namespace rummage
