#include "engine/io/SetAside.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ranges>
#include <system_error>
#include <utility>
#include <vector>

namespace rummage {
namespace {

namespace fs = std::filesystem;

/// 0 when something lies at `path`: a file, a folder, a link, even a broken one. ENOENT when nothing does, or else why
/// the path cannot be looked at, such as a name too long: then nothing is known of what lies there.
int Look(const fs::path& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0 ? 0 : errno;
}

/// 0, or the error number. The system refuses to replace anything at `to` where the file system lets it; elsewhere
/// the look before the move leaves only the moment between the two, in a folder that the caller has locked.
int MoveWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (const int seen = Look(to); seen != ENOENT)
        return seen == 0 ? EEXIST : seen;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string Reason(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

} // namespace

std::string SetAside::Warning() const
{
    if (!isKept())
        return fmt::format(
            "{} is damaged and cannot be set aside ({}), so it is left where it is", file.string(), failure);
    std::string warning = fmt::format("{} is damaged; it is kept as {}", file.string(), keptAs.string());
    const char* separator = " (alone under a name passed over: ";
    for (const fs::path& path : alone)
        warning += std::exchange(separator, ", ") + path.string();
    return alone.empty() ? warning : warning + ")";
}

fs::path SetAsideName(const fs::path& file, int number)
{
    return file.string() + (number == 1 ? std::string(".bad") : fmt::format(".bad.{}", number));
}

SetAside SetAsideDamaged(const fs::path& file, std::initializer_list<std::string_view> companions)
{
    SetAside aside{.file = file};
    // What lies at a name that cannot be looked at is not known, so nothing is moved there, nor to the names after it,
    // which fail alike.
    const auto unseen = [&](const std::string& path, int error) {
        aside.failure = fmt::format("{} cannot be looked at: {}", fs::path(path).filename().string(), Reason(error));
        return aside;
    };
    // The companions first: a process killed between two moves leaves the damaged file where it is, to be set aside
    // again at the next start, and no journal of it beside the name where a new file will begin.
    std::vector<std::string> endings;
    for (const std::string_view companion : companions) {
        const std::string path = file.string() + std::string(companion);
        const int seen = Look(path);
        if (seen != 0 && seen != ENOENT)
            return unseen(path, seen);
        if (seen == 0)
            endings.emplace_back(companion);
    }
    endings.emplace_back();

    for (int number = 1; number <= SetAside::NAMES; ++number) {
        const std::string name = SetAsideName(file, number).string();
        const int seen = Look(name);
        if (seen != 0 && seen != ENOENT)
            return unseen(name, seen);
        if (seen == 0)
            continue;
        // Every companion's name must be free too, also one that the file has not: a journal left under the name
        // would be read as the journal of the copy kept there.
        const size_t alone = aside.alone.size();
        for (const std::string_view ending : companions) {
            const std::string path = name + std::string(ending);
            const int seenCompanion = Look(path);
            if (seenCompanion != 0 && seenCompanion != ENOENT)
                return unseen(path, seenCompanion);
            if (seenCompanion == 0)
                aside.alone.emplace_back(path);
        }
        if (aside.alone.size() > alone)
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
