// Keeps a data folder to one process at a time. It holds an advisory lock on a file in the folder, which the system
// lets go however the process ends, so a killed game leaves no stale lock behind. A folder that cannot be written is
// refused too: a game on it would keep nothing.
#pragma once

#include "engine/io/FileLock.h"
#include "engine/io/Files.h"

#include <filesystem>
#include <optional>

namespace rummage {

/// Thrown when another process holds the folder.
struct FolderInUse : FileError {
    explicit FolderInUse(const std::filesystem::path& folder);

    std::filesystem::path folder;
};

/// Thrown when the folder cannot be made, or this process cannot write in it.
struct FolderNotWritable : FileError {
    FolderNotWritable(const std::filesystem::path& folder, std::error_code error);

    std::filesystem::path folder;
    std::error_code error;
    /// Why, as the system says it: "Permission denied".
    std::string reason;
};

class FolderLock {
public:
    /// The file in the folder that is locked. It stays there, empty, when nobody holds the folder.
    static constexpr const char* FILE_NAME = "lock";

    /// Throws FolderInUse when another holder has it, also one in this process, and else FolderNotWritable when the
    /// lock file cannot be opened or the folder cannot be written. Where the system keeps no locks, the lock holds
    /// nothing, with a warning.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    /// None where the system keeps no locks.
    std::optional<FileLock> m_lock;
};

} // namespace rummage
