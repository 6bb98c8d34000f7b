// Puts the segmented sales on the home screen, in the store and on the loss popups.
#pragma once

namespace rummage {

class Scene;

void InstallSegmentedSales(Scene& scene);

} // namespace rummage
