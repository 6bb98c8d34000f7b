// Installs the catalogues that a level is chosen from and dressed by.
#pragma once

namespace rummage {

class Scene;

/// After the catalogues of items and shapes, which remote levels are checked against.
void InstallLevelData(Scene& scene);

} // namespace rummage
