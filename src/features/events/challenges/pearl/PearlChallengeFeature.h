// The pearl challenge, as the rest of the game knows it.
#pragma once

namespace rummage {

class Scene;

void InstallPearlChallenge(Scene& scene);

} // namespace rummage
