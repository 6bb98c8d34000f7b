#pragma once

namespace rummage {

class Scene;

/// Adds the puzzle: level files, the board, the collector, boosters and tutorials.
void InstallLevel(Scene& scene);

} // namespace rummage
