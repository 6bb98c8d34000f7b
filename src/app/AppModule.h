#pragma once

namespace rummage {

class Scene;

/// Adds windows, widgets, strings, sound and effects.
void InstallApp(Scene& scene);

} // namespace rummage
