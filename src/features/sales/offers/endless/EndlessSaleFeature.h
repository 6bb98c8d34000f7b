// The weekly endless sale and the dated custom endless editions: their managers, buttons, popups and the home
// screen's ways to open them.
#pragma once

namespace rummage {

class Scene;

void InstallEndlessSale(Scene& scene);
void InstallCustomEndlessSale(Scene& scene);

} // namespace rummage
