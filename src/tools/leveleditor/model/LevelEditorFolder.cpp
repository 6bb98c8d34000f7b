/*
 * Turns names below a mode's level folder into real paths and writes text to them. Root finds the
 * folder by locating a built-in file and climbing up from it, and Path joins a checked name to
 * that folder. Write and Copy go through Path, so their names get the same check, while
 * WriteBuiltIn takes its path straight from the asset lookup. UseCopyIn copies the level files
 * elsewhere and then lays that copy over the assets.
 */
#include "tools/leveleditor/model/LevelEditorFolder.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "level/data/LevelManager.h"
#include "level/items/ItemManager.h"

#include <algorithm>

namespace rummage::LevelEditorFolder {
namespace {

namespace fs = std::filesystem;

/// Whether a relative path that has been made normal still starts inside its root.
bool StaysInside(const fs::path& relative)
{
    // The empty path is ruled out first because begin() could not be read otherwise. In a normal
    // path the parts that lead out stand at the front: "a/../../b" becomes "../b" and is refused,
    // "a/../b" becomes "b" and passes.
    return !relative.empty() && !relative.is_absolute() && *relative.begin() != "..";
}

/// The module folder that holds the built-in file of that name.
fs::path FolderOf(std::string_view name)
{
    const auto found = Assets::Locate(name);
    if (found.empty())
        return {};
    fs::path folder = found.front();
    // One step up for each part of the name: "Levels/A.json" found at "/m/Levels/A.json" climbs
    // twice and gives "/m".
    for ([[maybe_unused]] const auto& part : fs::path(name))
        folder = folder.parent_path();
    return folder;
}

} // namespace

fs::path Root(LevelMode mode)
{
    return FolderOf(mode == LevelMode::HOLIDAY_CHALLENGE ? HolidayChallengeManager::DETAILS_PATH : LevelManager::PATH);
}

fs::path Path(std::string_view name, LevelMode mode)
{
    const fs::path root = Root(mode);
    const fs::path relative = fs::path(name).lexically_normal();
    // With an empty root the join below would give a path relative to the working directory.
    if (root.empty() || !StaysInside(relative))
        return {};
    return root / relative;
}

bool Write(std::string_view name, std::string_view text, LevelMode mode)
{
    const fs::path path = Path(name, mode);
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
    // With several matches it would be open which one to replace, so none is written.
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
    // Each copy lies at the same place below `folder` as its original lies below the assets.
    const auto copy = [&](const fs::path& original) {
        const fs::path place = folder / original.lexically_relative(Assets::BuiltInFolder());
        // fs::copy does not make missing parent folders of its target.
        fs::create_directories(place.parent_path());
        fs::copy(original, place, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    };
    copy(Root());
    if (const fs::path holiday = Root(LevelMode::HOLIDAY_CHALLENGE); !holiday.empty())
        copy(holiday / fs::path(HolidayChallengeManager::DETAILS_PATH).parent_path());
    if (const auto catalogue = Assets::Locate(ItemManager::PATH); !catalogue.empty())
        copy(catalogue.front());
    // Comes last, as Root and Locate above must still lead to the originals that are copied.
    Assets::Overlay(folder);
}

} // namespace rummage::LevelEditorFolder
