// The daily bonus: all that the rest of the game knows of it.
#pragma once

namespace rummage {

class HomePanel;
class Scene;

void InstallDailyBonus(Scene& scene);
/// Opens the daily bonus popup over the home panel, which refreshes when it closes. A popup that takes no leave
/// before its claim stays shut while nothing is to be claimed.
void OpenDailyBonus(HomePanel& panel);

} // namespace rummage
