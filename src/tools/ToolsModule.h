#pragma once

namespace rummage {

class Scene;

/// Adds the designers' and testers' tools: the debug menu.
void InstallTools(Scene& scene);

} // namespace rummage
