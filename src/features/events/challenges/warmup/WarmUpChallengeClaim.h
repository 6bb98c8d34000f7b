// What the home panel does with a ready warm-up chest: it is paid at once, its overlay shows it, and the event's popup
// follows while chests remain and none is ready.
#pragma once

namespace rummage {

class HomePanel;

namespace WarmUpChallengeClaim {

/// False when no chest is ready.
bool TryClaim(HomePanel& panel);
/// The event's popup, once it has been noted as seen.
void ShowEventPopup();

} // namespace WarmUpChallengeClaim

} // namespace rummage
