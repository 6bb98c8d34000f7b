// The two races against simulated players that are won by not losing: the first-try challenge and the no-loss race.
#pragma once

namespace rummage {

class Scene;

void InstallRaces(Scene& scene);

/// The first-try challenge's manager and its hooks on a level, without the windows that are yet to come; the game
/// leaves it out until they are there.
void InstallFirstTryChallenge(Scene& scene);

} // namespace rummage
