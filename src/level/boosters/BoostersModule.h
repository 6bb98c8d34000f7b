// Installs the boosters and the special items.
#pragma once

namespace rummage {

class Scene;

void InstallBoosters(Scene& scene);

} // namespace rummage
