// The challenges that the player fills alone: all that the rest of the game knows of them. Each lives in a folder of
// its own here, with an Install function that this one calls.
#pragma once

namespace rummage {

class Scene;

void InstallChallenges(Scene& scene);

} // namespace rummage
