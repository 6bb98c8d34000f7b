#pragma once

namespace rummage {

class Scene;

/// Adds the game screen and the popups on a level's road.
void InstallGameflow(Scene& scene);

} // namespace rummage
