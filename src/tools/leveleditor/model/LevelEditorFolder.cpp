#include "tools/leveleditor/model/LevelEditorFolder.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "level/data/LevelManager.h"
#include "level/items/ItemManager.h"

#include <algorithm>

namespace rummage::LevelEditorFolder {
namespace {

namespace fs = std::filesystem;

/// Whether a relative path that has been made normal still starts inside its root.
bool StaysInside(const fs::path& relative)
{
    return !relative.empty() && !relative.is_absolute() && *relative.begin() != "..";
}

} // namespace

fs::path Root()
{
    const auto found = Assets::Locate(LevelManager::PATH);
    return found.empty() ? fs::path() : found.front().parent_path().parent_path();
}

fs::path Path(std::string_view name)
{
    const fs::path root = Root();
    const fs::path relative = fs::path(name).lexically_normal();
    if (root.empty() || !StaysInside(relative))
        return {};
    return root / relative;
}

bool Write(std::string_view name, std::string_view text)
{
    const fs::path path = Path(name);
    if (path.empty()) {
        Log::Warning("[LevelEditor] Not writing \"{}\": it lies outside the level folder", name);
        return false;
    }
    try {
        Files::WriteAt(path, text);
        return true;
    } catch (const FileError& error) {
        Log::Warning("[LevelEditor] Cannot write {}: {}", path.string(), error.what());
        return false;
    }
}

bool Copy(std::string_view from, std::string_view to)
{
    const fs::path source = Path(from);
    const auto text = source.empty() ? std::nullopt : Files::ReadAt(source);
    if (!text) {
        Log::Warning("[LevelEditor] Cannot read \"{}\"", from);
        return false;
    }
    return Write(to, *text);
}

bool WriteBuiltIn(std::string_view name, std::string_view text)
{
    const auto found = Assets::Locate(name);
    if (found.size() != 1) {
        Log::Warning("[LevelEditor] Not writing \"{}\": the game has no one file of that name", name);
        return false;
    }
    try {
        Files::WriteAt(found.front(), text);
        return true;
    } catch (const FileError& error) {
        Log::Warning("[LevelEditor] Cannot write {}: {}", found.front().string(), error.what());
        return false;
    }
}

void UseCopyIn(const fs::path& folder)
{
    const fs::path root = Root();
    // The copy lies at the same place below `folder` as the folder lies below the assets.
    const fs::path copy = folder / root.parent_path().filename() / root.filename();
    fs::create_directories(copy);
    fs::copy(root, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const auto catalogue = Assets::Locate(ItemManager::PATH);
    if (!catalogue.empty()) {
        fs::create_directories(folder / "level" / "JSON");
        fs::copy_file(catalogue.front(), folder / "level" / ItemManager::PATH, fs::copy_options::overwrite_existing);
    }
    Assets::Overlay(folder);
}

} // namespace rummage::LevelEditorFolder
