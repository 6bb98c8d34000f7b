#pragma once

namespace rummage {

class Scene;

/// Puts the loader in an empty scene. The frames that follow do the rest.
void StartGame(Scene& scene);

} // namespace rummage
