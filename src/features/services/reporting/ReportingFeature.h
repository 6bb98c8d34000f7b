#pragma once

namespace rummage {

class Scene;

/// Adds the listeners that tell the analytics and attribution services of levels, purchases and ads.
void InstallReporting(Scene& scene);

} // namespace rummage
