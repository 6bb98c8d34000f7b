#pragma once

namespace rummage {

class Scene;

/// Adds the server client, its clock, accounts and cloud save.
void InstallBackend(Scene& scene);

} // namespace rummage
