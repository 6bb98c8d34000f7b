// The two races against simulated players that are won by not losing: the first-try challenge and the no-loss race.
#pragma once

namespace rummage {

class Scene;

void InstallRaces(Scene& scene);

} // namespace rummage
