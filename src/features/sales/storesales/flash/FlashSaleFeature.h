// Puts the flash sale on the home screen, in the store and on the loss popups.
#pragma once

namespace rummage {

class Scene;

void InstallFlashSale(Scene& scene);

} // namespace rummage
