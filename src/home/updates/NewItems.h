// The board's items come in a classic and a new look. These are the rules by which the player is moved between them.
#pragma once

namespace rummage::NewItems {

/// Whether to announce the new look with "newItemsUpdateOverlay", which leaves no choice.
bool ShouldShowUpdateOverlay();
/// Whether to offer it with "newItemsIntro".
bool ShouldShowNewItemsIntro();
/// Whether the settings offer the way back, "newItemsChange".
bool CanShowReturnToClassicPopup();

// Each saves the profile.
void SwitchToNew();
void SwitchToClassic();
/// Starts the wait until the next offer.
void MarkPopupShown();

/// The analytics event "options", with the look that is now in force.
void ReportToggle();

} // namespace rummage::NewItems
