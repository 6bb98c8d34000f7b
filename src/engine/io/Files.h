// The files of the data folder, by name ("profile.dat"). A name that leads out of the folder is no file.
// A write is all or nothing: a kill or a full disk leaves the file as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rummage {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Files {

/// Where the file lies; empty for a name that leads out of the folder. A leading "/" is ignored.
std::filesystem::path Path(std::string_view name);

bool Exists(std::string_view name);
/// Nothing lies there, not even a broken link. A name that cannot be looked at, for its rights or for a fault of the
/// disk, is not missing: a file may lie there.
bool IsMissing(std::string_view name);
/// None when the file is missing or cannot be read.
std::optional<std::string> Read(std::string_view name);
/// Makes the folders on the way, and throws a FileError on failure. On a simulated clock it does not wait for the disk.
void Write(std::string_view name, std::string_view bytes);
/// As Write, but logs a warning and answers false.
bool TryWrite(std::string_view name, std::string_view bytes);
/// Replaces any file at `to`.
bool Rename(std::string_view from, std::string_view to);
bool Delete(std::string_view name);

// The same for any path.
std::optional<std::string> ReadAt(const std::filesystem::path& path);
void WriteAt(const std::filesystem::path& path, std::string_view bytes);

/// For tests: until this run ends, every write fails halfway.
void SimulateFullDisk(bool isFull);

} // namespace Files
} // namespace rummage
