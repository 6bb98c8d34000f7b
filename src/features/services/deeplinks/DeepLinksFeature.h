// Gifts for opening the game through certain links.
#pragma once

namespace rummage {

class Scene;

void InstallDeepLinks(Scene& scene);

} // namespace rummage
