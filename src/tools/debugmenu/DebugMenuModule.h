#pragma once

namespace rummage {

class Scene;

/// Registers the debug menu's window, which "debug" and "debugEntry" open.
void InstallDebugMenu(Scene& scene);

} // namespace rummage
