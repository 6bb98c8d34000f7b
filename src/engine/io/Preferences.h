// A few small values that belong to the device rather than to the player's profile.
// Every change is written at once, to preferences.json in the data folder; one that cannot be written, as on a full
// disk, holds in this run and is written with the next change or retry that can write. A file that is damaged (not
// JSON, or with a value that is neither a text nor a number) is set aside as preferences.json.bad, or under the next
// free name (preferences.json.bad.2 ...) when that is taken, with a warning; one that cannot be moved is left as it is,
// and no change of that run is written.
#pragma once

#include <string>
#include <string_view>

namespace rummage::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
/// False when the change could not be written now: it holds in this run, and is written with the next that can.
bool SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

/// A change of this run could not be written, and no write has succeeded since.
bool IsUnwritten();
/// Writes the values again after a change that could not be written, as the save is tried again.
void Retry();

} // namespace rummage::Preferences
