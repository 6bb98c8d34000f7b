// Whether a window still shows an event that has ended under it.
#pragma once

#include <string>
#include <vector>

namespace rummage {

class Driver;

/// The paths of the countdowns in the top window that have run out while it stays open: it should have left or said
/// that its event ended. A window under another, or under the store's sheet, waits for that one, and without the
/// server's clock every count is nought, so only the top one is asked, and only with the clock. A window whose
/// explanation is open waits for it.
std::vector<std::string> CountdownsOnEndedEvents(const Driver& game);

/// Opens a failed payment's message over the top window, as after a payment that the store has put off. The window
/// comes back from under it as the player puts it away.
void ShowAFailedPayment();

} // namespace rummage
