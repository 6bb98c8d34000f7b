#pragma once

namespace rummage {

class Scene;

/// Registers the level editor's screen "levelEditor", its popups and its pieces.
void InstallLevelEditor(Scene& scene);

} // namespace rummage
