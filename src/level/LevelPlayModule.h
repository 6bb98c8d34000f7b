// Installs the running level: its components, and what the modules below it learn of each attempt.
#pragma once

namespace rummage {

class Scene;

void InstallLevelPlay(Scene& scene);

} // namespace rummage
