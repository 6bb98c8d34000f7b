// The daily bonus: all that the rest of the game knows of it.
#pragma once

namespace rummage {

class Scene;

void InstallDailyBonus(Scene& scene);

} // namespace rummage
