#pragma once

namespace rummage {

class Scene;

/// Adds the designers' and testers' tools: the level editor and the debug menu.
void InstallTools(Scene& scene);

} // namespace rummage
