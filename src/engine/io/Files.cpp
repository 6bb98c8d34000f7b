/*
 * Reads and writes whole files, either by a name inside the data folder or by any path. The
 * functions that take a name resolve it through Path, which answers an empty path for a refused
 * name, and the system calls then fail on that. Writes all end in WriteAt, which fills a temporary
 * file through WriteAndFlush and renames it over the target.
 */
#include "engine/io/Files.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace rummage::Files {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<FILE, int (*)(FILE*)>;

PerRun<bool> s_isDiskFull;

bool WaitsForDisk()
{
    // The options are asked for only while an engine is alive; without one, writes wait for the
    // disk.
    return !Engine::IsAlive() || !Engine::instance().options().simulatedNow;
}

/// 0, or the error number.
int WriteAndFlush(const fs::path& path, std::string_view bytes)
{
    const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
    // The simulated full disk leaves half of the bytes in the file before the error, so the
    // cleanup in WriteAt is exercised too.
    const size_t count = *s_isDiskFull ? bytes.size() / 2 : bytes.size();
    // The flush must come before fsync, which sees only what has left the stream's own buffer.
    if (!file || (count > 0 && std::fwrite(bytes.data(), 1, count, file.get()) != count) || std::fflush(file.get()) != 0
        || (WaitsForDisk() && fsync(fileno(file.get())) != 0))
        return errno;
    return *s_isDiskFull ? ENOSPC : 0;
}

} // namespace

fs::path Path(std::string_view name)
{
    const fs::path& folder = Engine::instance().options().dataDir;
    // Normalizing folds inner steps, so only a leading ".." can remain: "a/../../b" becomes "../b"
    // and is refused, while "/a/b" becomes "a/b".
    const fs::path relative = fs::path(name).relative_path().lexically_normal();
    // A null character would cut the name short in the system calls, which would then reach
    // another file.
    const bool isInside = !relative.empty() && *relative.begin() != ".." && name.find('\0') == name.npos;
    return isInside && !folder.empty() ? folder / relative : fs::path();
}

bool Exists(std::string_view name)
{
    std::error_code error;
    return fs::exists(Path(name), error);
}

bool IsMissing(std::string_view name)
{
    struct stat status;
    // Unlike Exists, this does not follow a link, so a broken one counts as present.
    return lstat(Path(name).c_str(), &status) != 0 && errno == ENOENT;
}

std::optional<std::string> Read(std::string_view name)
{
    return ReadAt(Path(name));
}

void Write(std::string_view name, std::string_view bytes)
{
    const fs::path path = Path(name);
    // WriteAt would otherwise take the empty path and write to ".tmp" in the working folder.
    if (path.empty())
        throw FileError(fmt::format("\"{}\" is not in the data folder", name));
    WriteAt(path, bytes);
}

bool TryWrite(std::string_view name, std::string_view bytes)
{
    try {
        Write(name, bytes);
        return true;
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

bool Rename(std::string_view from, std::string_view to)
{
    return std::rename(Path(from).c_str(), Path(to).c_str()) == 0;
}

bool Delete(std::string_view name)
{
    return unlink(Path(name).c_str()) == 0;
}

std::optional<std::string> ReadAt(const fs::path& path)
{
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    // A read of zero bytes means the end or an error; after an error the part already read is
    // dropped.
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(bytes));
}

void WriteAt(const fs::path& path, std::string_view bytes)
{
    // A folder that cannot be made shows as a file that cannot be opened.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);

    // It lies beside the target, so the rename stays within one file system and replaces the file
    // in one step.
    const fs::path temporary = path.string() + ".tmp";
    int error = WriteAndFlush(temporary, bytes);
    // The rename comes only after a complete write, so the old file stays until the new bytes are
    // there.
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        throw FileError(fmt::format("Cannot write {}: {}", path.string(), std::strerror(error)));
    }
}

void SimulateFullDisk(bool isFull)
{
    *s_isDiskFull = isFull;
}

} // namespace rummage::Files
