// Keeps one file to one process at a time, as FolderLock keeps a folder. The advisory lock is the system's, which lets
// go however the process ends, so a killed holder leaves no stale lock behind. It keeps out none but other FileLocks.
#pragma once

#include "engine/io/Files.h"

#include <filesystem>

namespace rummage {

/// Thrown when another holder has the file.
struct FileInUse : FileError {
    explicit FileInUse(const std::filesystem::path& file);

    std::filesystem::path file;
};

class FileLock {
public:
    /// Locks `file`, which is made empty when it is missing. Throws FileInUse when another holder has it, also one in
    /// this process, and a FileError when it cannot be opened or locked.
    explicit FileLock(const std::filesystem::path& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int m_descriptor = -1;
};

} // namespace rummage
