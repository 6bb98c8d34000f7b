// The teams panel as the main screen's fourth tab, with what the screen tells it.
#pragma once

namespace rummage {

class TeamsManager;

/// Fills the tab's slot, its badges on the navigation bar, and the way to mates from the lives popup.
void InstallTeamsTab(TeamsManager& teams);

} // namespace rummage
