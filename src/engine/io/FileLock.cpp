#include "engine/io/FileLock.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace rummage {

FileInUse::FileInUse(const std::filesystem::path& file)
    : FileError(fmt::format("{} is in use by another process", file.string())), file(file)
{
}

FileNotLocked::FileNotLocked(const std::filesystem::path& file, bool isOpened, std::error_code error)
    : FileError(fmt::format("cannot lock {}: {}", file.string(), error.message())), file(file), isOpened(isOpened),
      error(error)
{
}

FileLock::FileLock(const std::filesystem::path& file, unsigned permissions)
{
    // flock belongs to the open file, and is apart from the record locks that a database may take on the same file,
    // so it neither hinders those nor lets go when some other descriptor of the file is closed; a second holder in
    // the same process is refused too. It needs no right to write, so a lock file that was made read-only still keeps
    // a second holder out.
    m_descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, permissions);
    if (m_descriptor < 0)
        throw FileNotLocked(file, false, std::error_code(errno, std::generic_category()));
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const int error = errno;
    close(m_descriptor);
    if (error == EWOULDBLOCK)
        throw FileInUse(file);
    throw FileNotLocked(file, true, std::error_code(error, std::generic_category()));
}

FileLock::~FileLock()
{
    close(m_descriptor);
}

} // namespace rummage
