// Keeps a data folder to one process at a time. It holds an advisory lock on a file in the folder, which the system
// lets go however the process ends, so a killed game leaves no stale lock behind.
#pragma once

#include "engine/io/Files.h"

#include <filesystem>

namespace rummage {

/// Thrown when another process holds the folder.
struct FolderInUse : FileError {
    explicit FolderInUse(const std::filesystem::path& folder);

    std::filesystem::path folder;
};

class FolderLock {
public:
    /// The file in the folder that is locked. It stays there, empty, when nobody holds the folder.
    static constexpr const char* FILE_NAME = "lock";

    /// Throws FolderInUse when another holder has it, also one in this process. A lock file that cannot be made
    /// gives a lock that holds nothing, with a warning, so that a read-only folder does not keep the player out.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_descriptor = -1;
};

} // namespace rummage
