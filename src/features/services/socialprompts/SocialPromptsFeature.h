// What the game asks of the player beyond play: to like and follow its pages, to join the newsletter, and to try our
// other games.
#pragma once

namespace rummage {

class Scene;

void InstallSocialPrompts(Scene& scene);

} // namespace rummage
