// Keeps one file to one process at a time, as FolderLock keeps a folder. The advisory lock is the system's, which lets
// go however the process ends, so a killed holder leaves no stale lock behind. It keeps out none but other FileLocks.
#pragma once

#include "engine/io/Files.h"

#include <filesystem>
#include <system_error>

namespace rummage {

/// Thrown when another holder has the file.
struct FileInUse : FileError {
    explicit FileInUse(const std::filesystem::path& file);

    std::filesystem::path file;
};

/// Thrown when the file cannot be opened, or the system keeps no lock on it.
struct FileNotLocked : FileError {
    FileNotLocked(const std::filesystem::path& file, bool isOpened, std::error_code error);

    std::filesystem::path file;
    /// False when the file could not even be opened (or made).
    bool isOpened;
    std::error_code error;
};

class FileLock {
public:
    /// Locks `file`, which is made empty, with `permissions`, when it is missing. Throws FileInUse when another holder
    /// has it, also one in this process, and FileNotLocked when it cannot be opened or locked.
    explicit FileLock(const std::filesystem::path& file, unsigned permissions = 0644);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int m_descriptor = -1;
};

} // namespace rummage
