// The folder that the level editor writes to: the asset folder that the game reads its level files from, so that a
// reload and a play test read what was saved. Reports go there too. A name that leads out of it is never written.
#pragma once

#include <filesystem>
#include <string_view>

namespace rummage::LevelEditorFolder {

/// The folder that holds "Levels/"; empty while the levels cannot be found.
std::filesystem::path Root();

/// Where a name under the folder lies; empty when it is absolute or leads out of the folder.
std::filesystem::path Path(std::string_view name);

/// Replaces the file. False, with a warning logged, when the name leads out of the folder or the write fails.
bool Write(std::string_view name, std::string_view text);

/// Replaces `to` by a copy of `from`. False, with a warning logged, as for Write.
bool Copy(std::string_view from, std::string_view to);

/// Replaces a built-in file that the game already has, such as the item catalogue "JSON/Items.json", where the game
/// reads it. False, with a warning logged, when there is no such file or the write fails.
bool WriteBuiltIn(std::string_view name, std::string_view text);

/// For tests and the driver: copies the folder and the item catalogue into `folder`, and the game reads and the
/// editor writes the copies until the run ends.
void UseCopyIn(const std::filesystem::path& folder);

} // namespace rummage::LevelEditorFolder
