#pragma once

namespace rummage {

class Scene;

/// The seasonal events, with their sale and the dress that they lend.
void InstallSeasonalEvents(Scene& scene);
void InstallCountdownWeek(Scene& scene);
void InstallBirthdayWeek(Scene& scene);

} // namespace rummage
