// The sales that sell a product of the store: on the home screen, in the store's carousel and after a defeat.
#pragma once

namespace rummage {

class Scene;

void InstallStoreSales(Scene& scene);

} // namespace rummage
