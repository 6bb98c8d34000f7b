// All that the rest of the game knows of the inactive-payers sale.
#pragma once

namespace rummage {

class Scene;

void InstallInactivePayersSale(Scene& scene);

} // namespace rummage
