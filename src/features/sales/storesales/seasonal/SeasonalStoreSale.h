// All that the rest of the game knows of the seasonal store sale.
#pragma once

namespace rummage {

class Scene;

void InstallSeasonalStoreSale(Scene& scene);

} // namespace rummage
