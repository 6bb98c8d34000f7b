// The chest that the duplicates shop sold, kept in the save until its overlay at home has been claimed.
#pragma once

namespace rummage {

class HomePanel;

namespace DuplicatesChest {

/// The reward table of the chest, "diamondCollectibles<tier>" as the claim's source.
bool isPending();
/// Plays the pending chest's overlay on the home tab, unless one plays already or there is no main screen yet.
void ShowPending();
/// Whether its overlay is on screen.
bool isShowing();

} // namespace DuplicatesChest
} // namespace rummage
