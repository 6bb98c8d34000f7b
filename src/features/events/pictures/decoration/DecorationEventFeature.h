// The decoration expansion, as the picture-reveal family installs it.
#pragma once

namespace rummage {

class Scene;

void InstallDecorationEvent(Scene& scene);

} // namespace rummage
