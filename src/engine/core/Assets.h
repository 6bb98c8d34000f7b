// The built-in files. assets/ is split by module, but code names a file from its first capitalised folder on:
// assets/home/Templates/MainScreen.xml is "Templates/MainScreen.xml". Several modules may each hold a share of one
// name.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rummage::Assets {

/// Waits, as it goes, for the scan that ScanInBackground started: a program that ends before its first look-up would
/// otherwise tear its statics down under the scan.
class BackgroundScan {
public:
    BackgroundScan() = default;
    BackgroundScan(const BackgroundScan&) = delete;
    BackgroundScan& operator=(const BackgroundScan&) = delete;
    ~BackgroundScan();
};

/// Starts finding the built-in files on another thread, so that a start can open its window meanwhile. The first
/// look-up waits for it; without it, the first look-up finds them itself. Hold what it answers until the program ends.
[[nodiscard]] BackgroundScan ScanInBackground();

/// Every module's file of that name, in path order. Names are looked up in an index, so none leads out of assets/.
std::span<const std::filesystem::path> Locate(std::string_view name);

bool Exists(std::string_view name);

/// The folder of the built-in files, assets/, that Overlay's roots mirror.
const std::filesystem::path& BuiltInFolder();

/// The bytes of a file that one module holds. Logs an error if several do.
std::optional<std::string> Read(std::string_view name);

/// The bytes at a path that Locate gave.
std::optional<std::string> ReadAt(const std::filesystem::path& path);

/// The names under `folder` ("Models/"), at any depth, sorted.
std::vector<std::string> List(std::string_view folder);

/// Adds the module folders under `root` to the index until this run ends. Tests bring their fixtures this way.
void Mount(const std::filesystem::path& root);

/// Until this run ends, a file under `root` stands in for the built-in file at the same path below assets/
/// ("store/JSON/Catalogue.json"). Throws std::invalid_argument, with nothing laid over, for a file that stands for
/// none.
void Overlay(const std::filesystem::path& root);

} // namespace rummage::Assets
