// All that the rest of the game knows of the unlimited-lives sale.
#pragma once

namespace rummage {

class Scene;

void InstallUnlimitedLivesSale(Scene& scene);

} // namespace rummage
