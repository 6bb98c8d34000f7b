// What teams shows by itself on the home tab: the invitation at the teams level, and the change of league.
#pragma once

namespace rummage {

class TeamsManager;

void InstallTeamsHome(TeamsManager& teams);

} // namespace rummage
