// The holiday challenge's place in the level, the game screen and the home screen.
#pragma once

namespace rummage {

class Scene;

void InstallHolidayChallenge(Scene& scene);

} // namespace rummage
