// The local notifications: the schedule on pause, and the answer to one that the game was opened with.
#pragma once

namespace rummage {

class Scene;

void InstallNotifications(Scene& scene);

} // namespace rummage
