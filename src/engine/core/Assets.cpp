#include "engine/core/Assets.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace rummage::Assets {
namespace {

namespace fs = std::filesystem;
using Index = std::map<std::string, std::vector<fs::path>, std::less<>>;

/// The relative path less its leading lower-case folders.
std::string NameOf(std::string relative)
{
    size_t slash;
    while (!std::isupper(static_cast<unsigned char>(relative[0])) && (slash = relative.find('/')) != relative.npos)
        relative.erase(0, slash + 1);
    return relative;
}

void Scan(const fs::path& root, Index& index)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    if (error)
        Log::Error("[Assets] Cannot read {}: {}", root.string(), error.message());
    std::ranges::sort(files);
    for (const fs::path& file : files)
        index[NameOf(file.lexically_relative(root).generic_string())].push_back(file);
}

const Index& BuiltIn()
{
    static const Index index = [] {
        Index scanned;
        Scan(fs::weakly_canonical(fs::canonical("/proc/self/exe").parent_path() / "../assets"), scanned);
        return scanned;
    }();
    return index;
}

PerRun<Index> s_withMounts;

const Index& Current()
{
    return s_withMounts.existing() ? *s_withMounts : BuiltIn();
}

} // namespace

std::span<const fs::path> Locate(std::string_view name)
{
    auto found = Current().find(name);
    return found == Current().end() ? std::span<const fs::path>() : found->second;
}

bool Exists(std::string_view name)
{
    return !Locate(name).empty();
}

std::optional<std::string> Read(std::string_view name)
{
    auto paths = Locate(name);
    if (paths.empty())
        return std::nullopt;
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
    for (auto it = index.lower_bound(folder); it != index.end() && it->first.starts_with(folder); ++it)
        names.push_back(it->first);
    return names;
}

void Mount(const fs::path& root)
{
    if (!s_withMounts.existing())
        *s_withMounts = BuiltIn();
    Scan(root, *s_withMounts);
}

void Overlay(const fs::path& root)
{
    Index overlay;
    Scan(root, overlay);
    if (!s_withMounts.existing())
        *s_withMounts = BuiltIn();
    for (auto& [name, paths] : overlay)
        (*s_withMounts)[name] = std::move(paths);
}

} // namespace rummage::Assets
