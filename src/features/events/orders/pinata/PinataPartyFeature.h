// All that the rest of the game knows of the pinata party and its bat rush.
#pragma once

namespace rummage {

class Scene;

void InstallPinataParty(Scene& scene);

} // namespace rummage
