#pragma once

namespace rummage {

class Scene;

/// Adds the player's segments.
void InstallSegmentation(Scene& scene);

} // namespace rummage
