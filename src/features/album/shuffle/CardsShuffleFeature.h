#pragma once

namespace rummage {

class Scene;

/// Adds the cards shuffle: its manager and its level unlock.
void InstallCardsShuffle(Scene& scene);

} // namespace rummage
