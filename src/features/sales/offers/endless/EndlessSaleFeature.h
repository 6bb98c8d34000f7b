// The weekly endless sale: its manager, its button, its popup and the home screen's ways to open it.
#pragma once

namespace rummage {

class Scene;

void InstallEndlessSale(Scene& scene);

} // namespace rummage
