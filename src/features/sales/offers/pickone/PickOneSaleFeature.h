// The pick-one sale: its manager, popup and home button, and its places in the home screen and the level.
#pragma once

namespace rummage {

class Scene;

void InstallPickOneSale(Scene& scene);

} // namespace rummage
