#pragma once

namespace rummage {

class Scene;

/// Adds the ad placements and consent.
void InstallAds(Scene& scene);

} // namespace rummage
