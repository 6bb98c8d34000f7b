/*
 * Downloads a file to disk, reads single entries of a zip archive and packs a folder into one.
 * Reading loads the whole archive into memory through Open, on every call. Downloads and reads
 * turn failures into a result or a text, while packing lets exceptions through to the caller.
 */
#include "level/data/ZipUtils.h"

#include "engine/core/Log.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/values/Strings.h"

#include <algorithm>

namespace rummage::ZipUtils {

namespace {

namespace fs = std::filesystem;

// Sets the text itself if the file cannot be read; later failures are left to ZipArchive::Open to
// describe.
std::optional<ZipArchive> Open(const fs::path& zipFile, const std::string& password, std::string* failure = nullptr)
{
    const auto bytes = Files::ReadAt(zipFile);
    if (!bytes && failure)
        *failure = "the archive cannot be read";
    return bytes ? ZipArchive::Open(*bytes, password, failure) : std::nullopt;
}

/// Answers what went wrong, if anything.
std::optional<std::string> Store(const HttpResponse& response, const fs::path& targetFile)
{
    // Any status but 200 is a failure, other 2xx ones included. A 404 becomes "HTTP 404".
    if (response.status != 200)
        return response.isConnectionError() ? response.error : fmt::format("HTTP {}", response.status);
    // Caught here because an exception would leave the response handler before onComplete is
    // called.
    try {
        Files::WriteAt(targetFile, response.body);
        return std::nullopt;
    } catch (const FileError& error) {
        return error.what();
    }
}

/// A folder's own files come before those of its subfolders.
void Collect(const fs::path& root, const fs::path& folder, const std::set<std::string>& exclude,
    std::vector<ZipArchive::Entry>& entries)
{
    std::vector<fs::path> paths{fs::directory_iterator(folder), fs::directory_iterator()};
    // Directory iteration has no fixed order, so sorting makes the order of entries repeatable.
    // False sorts before true, which puts "z.txt" ahead of "a/b.txt".
    std::ranges::sort(paths, {}, [](const fs::path& path) { return std::pair(fs::is_directory(path), path); });
    for (const fs::path& path : paths) {
        if (fs::is_directory(path)) {
            Collect(root, path, exclude, entries);
        } else if (!exclude.contains(path.extension().string())) {
            auto bytes = Files::ReadAt(path);
            // One unreadable file ends the packing, rather than being silently left out.
            if (!bytes)
                throw FileError(fmt::format("Cannot read {}", path.string()));
            // Names are relative to the top folder and use forward slashes on any platform, as in
            // "a/b.json".
            entries.push_back({path.lexically_relative(root).generic_string(), std::move(*bytes)});
        }
    }
}

} // namespace

void DownloadAndSaveFile(
    const Owner& owner, std::string_view url, const fs::path& targetFile, std::function<void(bool)> onComplete)
{
    HttpRequest request;
    request.url = Trim(url);
    // The handler keeps its own copy of the address, as the view may no longer be valid when the
    // response arrives.
    Http::Send(owner, request, [url = std::string(url), targetFile, onComplete](const HttpResponse& response) {
        const auto error = Store(response, targetFile);
        if (error)
            Log::Error("ZipFilesLoader DownloadAndExtractZip url:{} error:{}", url, *error);
        onComplete(!error);
    });
}

std::optional<std::string> GetFileFromZip(
    const fs::path& zipFile, const std::string& fileInZip, const std::string& password, std::string* failure)
{
    const auto archive = Open(zipFile, password, failure);
    auto text = archive ? archive->Read(fileInZip, Compression::DEFAULT_LIMIT, failure) : std::nullopt;
    // Reading an empty entry succeeds, so the reason for answering none has to be given here.
    if (text && text->empty() && failure)
        *failure = fmt::format("entry '{}' is empty", fileInZip);
    return text && !text->empty() ? text : std::nullopt;
}

// An archive without entries also gives 0, so the result cannot tell it from a failure.
int GetFileCount(const fs::path& zipFile, const std::string& password)
{
    const auto archive = Open(zipFile, password);
    return archive ? static_cast<int>(archive->names().size()) : 0;
}

void CompressFolder(
    const fs::path& zipFile, const std::string& password, const fs::path& folder, const std::set<std::string>& exclude)
{
    std::vector<ZipArchive::Entry> entries;
    // Everything is gathered before the target is written, so a failure here leaves an existing
    // archive as it was.
    Collect(folder, folder, exclude, entries);
    Files::WriteAt(zipFile, ZipArchive::Pack(entries, password));
}

} // namespace rummage::ZipUtils
