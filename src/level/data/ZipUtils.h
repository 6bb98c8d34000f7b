// Fetches, reads and packs the zip files that level bundles come in.
#pragma once

#include "engine/core/Ref.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace rummage::ZipUtils {

/// Replaces `targetFile` and says whether it did. Once `owner` has ended, nothing is written or called.
void DownloadAndSaveFile(const Owner& owner, std::string_view url, const std::filesystem::path& targetFile,
    std::function<void(bool)> onComplete);

/// None for an empty entry, and on any failure, which `failure`, if given, then describes: the archive, the entry
/// or the password.
std::optional<std::string> GetFileFromZip(const std::filesystem::path& zipFile, const std::string& fileInZip,
    const std::string& password, std::string* failure = nullptr);
/// 0 on any failure.
int GetFileCount(const std::filesystem::path& zipFile, const std::string& password);

/// Packs every file under `folder` but those whose extension (".bak") is excluded. Throws on failure.
void CompressFolder(const std::filesystem::path& zipFile, const std::string& password,
    const std::filesystem::path& folder, const std::set<std::string>& exclude = {});

} // namespace rummage::ZipUtils
