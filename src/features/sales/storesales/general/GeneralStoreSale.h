// All that the rest of the game knows of the general store sale.
#pragma once

namespace rummage {

class Scene;

void InstallGeneralStoreSale(Scene& scene);

} // namespace rummage
