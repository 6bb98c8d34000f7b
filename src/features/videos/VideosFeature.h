#pragma once

namespace rummage {

class Scene;

/// Adds the home screen's two offers for a rewarded video: the free gift and the booster package.
void InstallVideos(Scene& scene);

} // namespace rummage
