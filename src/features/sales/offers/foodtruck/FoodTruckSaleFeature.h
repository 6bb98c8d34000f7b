// The food truck sale: its manager, popup and home button.
#pragma once

namespace rummage {

class Scene;

void InstallFoodTruckSale(Scene& scene);

} // namespace rummage
