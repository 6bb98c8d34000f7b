/*
 * Keeps an index from asset names to the paths that hold them, and answers look-ups from it. The
 * built-in index is made once, from the background scan if one was started, and does not change
 * afterwards. Mount and Overlay work on a copy that lasts for the run, and look-ups turn to that
 * copy as soon as it exists. A scan hands its error back with its result, and whoever takes the
 * result logs it.
 */
#include "engine/core/Assets.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <stdexcept>

namespace rummage::Assets {
namespace {

namespace fs = std::filesystem;
using Index = std::map<std::string, std::vector<fs::path>, std::less<>>;

/// The relative path less its leading lower-case folders.
std::string NameOf(std::string relative)
{
    size_t slash;
    // Stops at the first folder or file that starts with a capital, or at the bare file name:
    // "store/JSON/Catalogue.json" becomes "JSON/Catalogue.json". The cast is needed because
    // isupper is undefined for negative characters.
    while (!std::isupper(static_cast<unsigned char>(relative[0])) && (slash = relative.find('/')) != relative.npos)
        relative.erase(0, slash + 1);
    return relative;
}

/// Every file under `root`, at any depth, sorted. Logs nothing, so that it may run on any thread.
std::vector<fs::path> FilesUnder(const fs::path& root, std::error_code& error)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // The directory iterator promises no order. Sorting here is what puts the paths of a shared
    // name in path order.
    std::ranges::sort(files);
    return files;
}

void LogFailure(const fs::path& root, const std::error_code& error)
{
    if (error)
        Log::Error("[Assets] Cannot read {}: {}", root.string(), error.message());
}

std::vector<fs::path> FilesUnder(const fs::path& root)
{
    std::error_code error;
    std::vector<fs::path> files = FilesUnder(root, error);
    LogFailure(root, error);
    return files;
}

void Scan(const std::vector<fs::path>& files, const fs::path& root, Index& index)
{
    for (const fs::path& file : files)
        index[NameOf(file.lexically_relative(root).generic_string())].push_back(file);
}

void Scan(const fs::path& root, Index& index)
{
    Scan(FilesUnder(root), root, index);
}

const fs::path& BuiltInRoot()
{
    // Found from the program's own place, so the working directory does not matter.
    static const fs::path root = fs::weakly_canonical(fs::canonical("/proc/self/exe").parent_path() / "../assets");
    return root;
}

struct BuiltInScan {
    Index index;
    std::error_code error;
};

BuiltInScan ScanBuiltIn()
{
    BuiltInScan scan;
    Scan(FilesUnder(BuiltInRoot(), scan.error), BuiltInRoot(), scan.index);
    return scan;
}

/// Touched on the main thread only.
std::future<BuiltInScan> s_backgroundScan;
// Tells that the index is built. The future cannot, as it is no longer valid once its result is
// taken.
bool s_isBuiltInKnown = false;

const Index& BuiltIn()
{
    static const Index index = [] {
        // Waits if the scan is still running.
        BuiltInScan scan = s_backgroundScan.valid() ? s_backgroundScan.get() : ScanBuiltIn();
        LogFailure(BuiltInRoot(), scan.error);
        s_isBuiltInKnown = true;
        return std::move(scan.index);
    }();
    return index;
}

PerRun<Index> s_withMounts;

Index& Mounted()
{
    // The first change of a run starts from a full copy, so the built-in index stays as it was for
    // later runs.
    if (!s_withMounts.existing())
        *s_withMounts = BuiltIn();
    return *s_withMounts;
}

const Index& Current()
{
    return s_withMounts.existing() ? *s_withMounts : BuiltIn();
}

} // namespace

BackgroundScan::~BackgroundScan()
{
    if (s_backgroundScan.valid())
        s_backgroundScan.wait();
}

BackgroundScan ScanInBackground()
{
    if (!s_isBuiltInKnown && !s_backgroundScan.valid())
        s_backgroundScan = std::async(std::launch::async, ScanBuiltIn);
    return {};
}

std::span<const fs::path> Locate(std::string_view name)
{
    auto found = Current().find(name);
    // The span points into the index, so do not keep it across a Mount or Overlay, which may
    // change that name's paths.
    return found == Current().end() ? std::span<const fs::path>() : found->second;
}

bool Exists(std::string_view name)
{
    return !Locate(name).empty();
}

const fs::path& BuiltInFolder()
{
    return BuiltInRoot();
}

std::optional<std::string> Read(std::string_view name)
{
    auto paths = Locate(name);
    if (paths.empty())
        return std::nullopt;
    // Only an error in the log: the first path is still read.
    if (paths.size() > 1)
        Log::Error("[Assets] {} and {} have the same name", paths[0].string(), paths[1].string());
    return ReadAt(paths[0]);
}

std::optional<std::string> ReadAt(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("[Assets] Cannot read {}", path.string());
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> List(std::string_view folder)
{
    std::vector<std::string> names;
    const Index& index = Current();
    // Names with the same beginning stand together in the sorted map, so the walk can stop at the
    // first that differs. End `folder` with a slash, or "Models" would also match "ModelsOld/".
    for (auto it = index.lower_bound(folder); it != index.end() && it->first.starts_with(folder); ++it)
        names.push_back(it->first);
    return names;
}

void Mount(const fs::path& root)
{
    Scan(root, Mounted());
}

void Overlay(const fs::path& root)
{
    const std::vector<fs::path> files = FilesUnder(root);
    // A misspelt path would otherwise leave the built-in file in place without a word.
    for (const fs::path& file : files) {
        if (!fs::is_regular_file(BuiltInRoot() / file.lexically_relative(root)))
            throw std::invalid_argument(fmt::format("{} stands for no built-in file", file.string()));
    }
    // A second loop, so that nothing is changed until every file has passed the check.
    for (const fs::path& file : files) {
        const fs::path relative = file.lexically_relative(root);
        std::vector<fs::path>& paths = Mounted()[NameOf(relative.generic_string())];
        // Compares whole paths, so only the one module's file is swapped and other modules keep
        // their share of the name.
        std::ranges::replace(paths, BuiltInRoot() / relative, file);
    }
}

} // namespace rummage::Assets
