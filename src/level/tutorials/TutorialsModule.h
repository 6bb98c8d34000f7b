// Installs the tutorials' catalogue, and the views that need only a level.
#pragma once

namespace rummage {

class Scene;

void InstallTutorials(Scene& scene);

} // namespace rummage
