#pragma once

namespace rummage {

class Scene;

/// Adds the collectibles album: its manager, its windows and its places in the reward overlays, the home screen's
/// chain and the album tab.
void InstallAlbum(Scene& scene);

} // namespace rummage
