#pragma once

namespace rummage {

class Scene;

/// Adds the catalogue, purchases, the store page and the web shop.
void InstallStore(Scene& scene);

} // namespace rummage
