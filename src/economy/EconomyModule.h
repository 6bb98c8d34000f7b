#pragma once

namespace rummage {

class Scene;

/// Adds lives, rewards, and their counters and overlays.
void InstallEconomy(Scene& scene);

} // namespace rummage
