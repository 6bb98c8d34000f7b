// Installs sound effects, music and haptics.
#pragma once

namespace rummage {

class Scene;

void InstallAudio(Scene& scene);

} // namespace rummage
