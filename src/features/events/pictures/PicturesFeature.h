// The picture-reveal events: the picture built step by step, the colouring page and the decoration expansion.
#pragma once

namespace rummage {

class Scene;

void InstallPictures(Scene& scene);

} // namespace rummage
