// Teams: finding and joining a team, its chat, lives from team mates and the weekly league.
#pragma once

namespace rummage {

class Scene;

void InstallTeams(Scene& scene);

} // namespace rummage
