// The weekly challenge, as the rest of the game knows it.
#pragma once

namespace rummage {

class Scene;

void InstallWeeklyChallenge(Scene& scene);

} // namespace rummage
