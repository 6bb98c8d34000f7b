// Installs the board: the shape catalogue, the components of Templates/LevelSet.xml, and the pictures "item:ID".
#pragma once

namespace rummage {

class Scene;

void InstallBoard(Scene& scene);

} // namespace rummage
