#include "engine/io/FolderLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rummage {

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : FileError(fmt::format("{} is in use by another process", folder.string())), folder(folder)
{
}

FolderNotWritable::FolderNotWritable(const std::filesystem::path& folder, const std::string& reason)
    : FileError(fmt::format("{} cannot be written: {}", folder.string(), reason)), folder(folder), reason(reason)
{
}

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / FILE_NAME;
    // flock, unlike fcntl's locks, belongs to the open file, so a second holder in the same process is refused too,
    // and closing some other descriptor of the file lets nothing go. It needs no right to write, so a lock file that
    // was made read-only still keeps a second game out.
    m_descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (m_descriptor < 0)
        throw FolderNotWritable(folder, std::strerror(errno));
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(m_descriptor);
        m_descriptor = -1;
        if (error == EWOULDBLOCK)
            throw FolderInUse(folder);
        Log::Warning("Cannot lock {}: {}", file.string(), std::strerror(error));
    }
    // The lock file may be left from a time when the folder could be written: the saves need the folder itself.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        const int error = errno;
        if (m_descriptor >= 0)
            close(m_descriptor);
        throw FolderNotWritable(folder, std::strerror(error));
    }
}

FolderLock::~FolderLock()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

} // namespace rummage
