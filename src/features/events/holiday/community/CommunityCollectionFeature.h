// The community collection's place in the level, the game screen and the home screen.
#pragma once

namespace rummage {

class Scene;

void InstallCommunityCollection(Scene& scene);

} // namespace rummage
