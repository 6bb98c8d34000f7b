#pragma once

namespace rummage {

class Scene;

/// Adds the cards shuffle: its manager, level unlock, home button, start popup, screens, and the coins of a run that
/// the coin counter counts up.
void InstallCardsShuffle(Scene& scene);

} // namespace rummage
