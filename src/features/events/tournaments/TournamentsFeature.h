// The league tournaments: all that the rest of the game knows of them.
#pragma once

namespace rummage {

class Scene;

void InstallTournaments(Scene& scene);

} // namespace rummage
