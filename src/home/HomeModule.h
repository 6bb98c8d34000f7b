#pragma once

namespace rummage {

class Scene;

/// Adds the main screen, the home panel and the settings.
void InstallHome(Scene& scene);

} // namespace rummage
