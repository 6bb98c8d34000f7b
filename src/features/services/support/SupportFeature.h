// The support desk: its conversation and FAQ, and the compensation codes it gives players.
#pragma once

namespace rummage {

class Scene;

void InstallSupport(Scene& scene);

} // namespace rummage
