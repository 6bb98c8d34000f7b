#include "engine/io/FileLock.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rummage {

FileInUse::FileInUse(const std::filesystem::path& file)
    : FileError(fmt::format("{} is in use by another process", file.string())), file(file)
{
}

FileLock::FileLock(const std::filesystem::path& file)
{
    // flock belongs to the open file, and is apart from the record locks that a database may take on the same file,
    // so it neither hinders those nor lets go when some other descriptor of the file is closed. It needs no right to
    // write.
    m_descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (m_descriptor < 0)
        throw FileError(fmt::format("cannot lock {}: {}", file.string(), std::strerror(errno)));
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const int error = errno;
    close(m_descriptor);
    if (error == EWOULDBLOCK)
        throw FileInUse(file);
    throw FileError(fmt::format("cannot lock {}: {}", file.string(), std::strerror(error)));
}

FileLock::~FileLock()
{
    close(m_descriptor);
}

} // namespace rummage
