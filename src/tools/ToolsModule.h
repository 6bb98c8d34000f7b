#pragma once

namespace rummage {

class Scene;

/// Adds the designers' and testers' tools: the level editor.
void InstallTools(Scene& scene);

} // namespace rummage
