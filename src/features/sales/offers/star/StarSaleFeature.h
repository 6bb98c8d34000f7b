// The star sale: its manager, its button, its popups and the home screen's ways to open them.
#pragma once

namespace rummage {

class Scene;

void InstallStarSale(Scene& scene);

} // namespace rummage
