#include "engine/io/SetAside.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ranges>
#include <system_error>
#include <vector>

namespace rummage {
namespace {

namespace fs = std::filesystem;

/// Something lies at `path`: a file, a folder, a link, even a broken one. A path that cannot be looked at counts too.
bool Lies(const fs::path& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

/// 0, or the error number. The system refuses to replace anything at `to` where the file system lets it; elsewhere
/// the look before the move leaves only the moment between the two, in a folder that the caller has locked.
int MoveWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (Lies(to))
        return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string Reason(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

} // namespace

std::string SetAside::Warning() const
{
    if (isKept())
        return fmt::format("{} is damaged; it is kept as {}", file.string(), keptAs.string());
    return fmt::format("{} is damaged and cannot be set aside ({}), so it is left where it is", file.string(), failure);
}

fs::path SetAsideName(const fs::path& file, int number)
{
    return file.string() + (number == 1 ? std::string(".bad") : fmt::format(".bad.{}", number));
}

SetAside SetAsideDamaged(const fs::path& file, std::initializer_list<std::string_view> companions)
{
    SetAside aside{.file = file};
    // The companions first: a process killed between two moves leaves the damaged file where it is, to be set aside
    // again at the next start, and no journal of it beside the name where a new file will begin.
    std::vector<std::string> endings;
    for (const std::string_view companion : companions) {
        if (Lies(file.string() + std::string(companion)))
            endings.emplace_back(companion);
    }
    endings.emplace_back();

    for (int number = 1; number <= SetAside::NAMES; ++number) {
        const std::string name = SetAsideName(file, number).string();
        // Every companion's name must be free too, also one that the file has not: a journal left under the name
        // would be read as the journal of the copy kept there.
        if (Lies(name) || std::ranges::any_of(companions, [&](const std::string_view ending) {
                return Lies(name + std::string(ending));
            }))
            continue;
        std::vector<std::string_view> moved;
        int error = 0;
        for (const std::string& ending : endings) {
            error = MoveWithoutReplacing(file.string() + ending, name + ending);
            // A companion that has gone meanwhile needs no moving.
            if (error == ENOENT && !ending.empty())
                error = 0;
            else if (error == 0)
                moved.push_back(ending);
            else
                break;
        }
        if (error == 0) {
            aside.keptAs = name;
            return aside;
        }
        // Each goes back where it was, so that the file and its companions stay together.
        std::string stranded;
        for (const std::string_view ending : moved | std::views::reverse) {
            const std::string from = name + std::string(ending);
            if (MoveWithoutReplacing(from, file.string() + std::string(ending)) != 0)
                stranded += fmt::format("; {} could not be put back", from);
        }
        // Something took the name meanwhile: the next one is tried.
        if (error == EEXIST && stranded.empty())
            continue;
        aside.failure = Reason(error) + stranded;
        return aside;
    }
    aside.failure = fmt::format("every name from {} to {} is taken", SetAsideName(file, 1).filename().string(),
        SetAsideName(file, SetAside::NAMES).filename().string());
    return aside;
}

} // namespace rummage
