// The prompt that asks the player to rate the game.
#pragma once

namespace rummage {

class Scene;

void InstallRating(Scene& scene);

} // namespace rummage
