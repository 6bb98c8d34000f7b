// The teams panel as the main screen's fourth tab, with what the screen tells it.
#pragma once

namespace rummage {

class TeamsManager;

/// Fills the tab's slot and its badges on the navigation bar.
void InstallTeamsTab(TeamsManager& teams);

} // namespace rummage
