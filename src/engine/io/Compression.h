// Gzip streams and zip archives, in memory. Unpacking is bounded, so a small hostile input cannot fill the memory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace rummage {

namespace Compression {

inline constexpr size_t DEFAULT_LIMIT = 32 << 20;

std::string Gzip(std::string_view bytes);
/// None when the stream is damaged or cut short, or holds more than `limit` bytes.
std::optional<std::string> Gunzip(std::string_view bytes, size_t limit = DEFAULT_LIMIT);

} // namespace Compression

class ZipArchive {
public:
    struct Entry {
        std::string name;
        std::string bytes;
    };

    /// None when the bytes are no archive, and then `failure`, if given, says why. A wrong password shows only in Read.
    static std::optional<ZipArchive> Open(
        std::string_view bytes, const std::string& password = {}, std::string* failure = nullptr);
    /// The bytes of a new archive of at least one entry, enciphered unless the password is empty. Throws on failure.
    /// The cipher is the classic one of the format, since the common unzip tools open no other.
    static std::string Pack(const std::vector<Entry>& entries, const std::string& password = {});

    /// Every entry, folders included, in archive order.
    std::vector<std::string> names() const;
    /// None when the entry is missing, damaged, locked or longer than `limit`; `failure`, if given, then says which.
    std::optional<std::string> Read(
        const std::string& name, size_t limit = Compression::DEFAULT_LIMIT, std::string* failure = nullptr) const;

private:
    ZipArchive() = default;

    /// The archive reads from these, so they must outlive it.
    std::shared_ptr<const std::string> m_bytes;
    std::shared_ptr<zip> m_archive;
    /// Which the authentication code of an AES entry is checked with.
    std::string m_password;
};

} // namespace rummage
