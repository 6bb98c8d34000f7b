// Installs the texts, the components that show them and the language popup.
#pragma once

namespace rummage {

class Scene;

void InstallStrings(Scene& scene);

} // namespace rummage
