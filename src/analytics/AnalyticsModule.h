#pragma once

namespace rummage {

class Scene;

/// Adds the analytics hub and its back-ends.
void InstallAnalytics(Scene& scene);

} // namespace rummage
