#include "engine/io/FolderLock.h"

#include "engine/core/Log.h"

#include <unistd.h>

#include <cerrno>

namespace rummage {

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : FileError(fmt::format("{} is in use by another process", folder.string())), folder(folder)
{
}

FolderNotWritable::FolderNotWritable(const std::filesystem::path& folder, std::error_code error)
    : FileError(fmt::format("{} cannot be written: {}", folder.string(), error.message())), folder(folder),
      error(error), reason(error.message())
{
}

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    try {
        m_lock.emplace(folder / FILE_NAME, 0600);
    } catch (const FileInUse&) {
        throw FolderInUse(folder);
    } catch (const FileNotLocked& failure) {
        if (!failure.isOpened)
            throw FolderNotWritable(folder, failure.error);
        Log::Warning("Cannot lock {}: {}", failure.file.string(), failure.error.message());
    }
    // The lock file may be left from a time when the folder could be written: the saves need the folder itself.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw FolderNotWritable(folder, std::error_code(errno, std::generic_category()));
}

} // namespace rummage
