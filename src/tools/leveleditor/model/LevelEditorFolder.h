// The folders that the level editor writes to: those that the game reads each kind of level file from, so that a
// reload and a play test read what was saved. Standard levels, the item catalogue's copy and the reports lie in the
// level module's; a holiday challenge's levels in the challenge's own. A name that leads out of its folder is never
// written.
#pragma once

#include "level/data/LevelTypes.h"

#include <filesystem>
#include <string_view>

namespace rummage::LevelEditorFolder {

/// The folder of that kind of level: for standard levels the one that holds "Levels/", for holiday challenge levels
/// the one that holds the challenge's "JSON/". Empty while it cannot be found.
std::filesystem::path Root(LevelMode mode = LevelMode::STANDARD);

/// Where a name under the folder lies; empty when it is absolute or leads out of the folder.
std::filesystem::path Path(std::string_view name, LevelMode mode = LevelMode::STANDARD);

/// Replaces the file. False, with a warning logged, when the name leads out of the folder or the write fails.
bool Write(std::string_view name, std::string_view text, LevelMode mode = LevelMode::STANDARD);

/// Replaces the standard file `to` by a copy of `from`. False, with a warning logged, as for Write.
bool Copy(std::string_view from, std::string_view to);

/// Replaces a built-in file that the game already has, such as the item catalogue "JSON/Items.json", where the game
/// reads it. False, with a warning logged, when there is no such file or the write fails.
bool WriteBuiltIn(std::string_view name, std::string_view text);

/// For tests and the driver: copies both folders and the item catalogue into `folder`, and the game reads and the
/// editor writes the copies until the run ends.
void UseCopyIn(const std::filesystem::path& folder);

} // namespace rummage::LevelEditorFolder
