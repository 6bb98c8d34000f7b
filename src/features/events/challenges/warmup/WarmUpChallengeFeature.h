// The warm-up challenge, as the rest of the game knows it.
#pragma once

namespace rummage {

class Scene;

void InstallWarmUpChallenge(Scene& scene);

} // namespace rummage
