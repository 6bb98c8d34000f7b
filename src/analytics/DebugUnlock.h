// Whether the debug menu is unlocked on this device: a twelve-character code derived from the player's user id, typed
// once to unlock and once more to lock again. Every debug gesture and button of the game asks `unlocked` first.
#pragma once

#include <string>
#include <string_view>

namespace rummage::DebugUnlock {

/// The preference that holds the current user's code while the menu is unlocked.
inline constexpr const char* PREFERENCE_KEY = "DebugUnlockCode";

/// The code of `userID`, or of the current player when it is empty: 12 lower-case Base32 digits, or three groups of
/// four joined by "-" when `prettyPrint`. Dashes, blanks and letter case in the user id do not matter.
std::string GetUnlockCode(std::string_view userID = {}, bool prettyPrint = false);

/// Compares a typed code, whatever its dashes, blanks and case, with the user's; on a match the menu turns from locked
/// to unlocked or back, and the answer is true. A wrong code changes nothing.
bool SubmitUnlockCode(std::string_view code, std::string_view userID = {});

/// True while the stored code is the current player's; a change of user id reads as locked.
bool unlocked();
/// Stores the current player's code, or deletes it, and writes the preferences at once.
void setUnlocked(bool unlocked);

} // namespace rummage::DebugUnlock
