// The season missions' place in the game: their board, and the card by which the main screen announces a finished one.
#pragma once

namespace rummage {

class Scene;

void InstallSeasonPassMissions(Scene& scene);

} // namespace rummage
