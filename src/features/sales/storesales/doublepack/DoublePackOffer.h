// All that the rest of the game knows of the double pack.
#pragma once

namespace rummage {

class Scene;

void InstallDoublePackOffer(Scene& scene);

} // namespace rummage
