// Inviting friends: a reward for each of the first ten who install the game through the player's link.
#pragma once

namespace rummage {

class Scene;

void InstallInvites(Scene& scene);

} // namespace rummage
