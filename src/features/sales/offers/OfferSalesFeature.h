// The offers that the player works through step by step, each with its own schedule, button and popup.
#pragma once

namespace rummage {

class Scene;

void InstallOfferSales(Scene& scene);

} // namespace rummage
