// The mix-and-match sale: its manager, screen and home button.
#pragma once

namespace rummage {

class Scene;

void InstallMixAndMatchSale(Scene& scene);

} // namespace rummage
