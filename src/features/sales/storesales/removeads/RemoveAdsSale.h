// All that the rest of the game knows of the remove-ads sale and of the plain offer's home button.
#pragma once

namespace rummage {

class Scene;

void InstallRemoveAdsSale(Scene& scene);

} // namespace rummage
