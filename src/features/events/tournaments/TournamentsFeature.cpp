#include "features/events/tournaments/TournamentsFeature.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/tournaments/star/StarTournamentManager.h"
#include "features/events/tournaments/winstreak/WinStreakManager.h"
#include "features/events/tournaments/winstreak/WinStreakProgressBarWins.h"

namespace rummage {

void InstallTournaments(Scene& scene)
{
    Components::Register<WinStreakProgressBarWins>();
    scene.AddManager<StarTournamentManager>();
    scene.AddManager<WinStreakManager>();
}

} // namespace rummage
