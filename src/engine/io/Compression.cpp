#include "engine/io/Compression.h"

#include "engine/io/Crypto.h"

#define ZLIB_CONST
#include <fmt/core.h>
#include <zip.h>
#include <zlib.h>

#include <stdexcept>

namespace rummage {
namespace {

constexpr int GZIP_WINDOW = MAX_WBITS + 16;
constexpr size_t BLOCK = 16384;

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
using File = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

/// Runs a stream to its end and answers what it gave.
std::optional<std::string> Pump(
    z_stream& stream, std::string_view input, size_t limit, int (*step)(z_stream*, int), int flush)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    int status = Z_OK;
    while (status == Z_OK && output.size() <= limit) {
        char block[BLOCK];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = BLOCK;
        status = step(&stream, flush);
        output.append(block, BLOCK - stream.avail_out);
    }
    return status == Z_STREAM_END && output.size() <= limit ? std::optional(std::move(output)) : std::nullopt;
}

template <class Reader>
std::optional<std::string> ReadAll(Reader read, size_t limit)
{
    std::string bytes;
    char block[BLOCK];
    while (const zip_int64_t count = read(block)) {
        if (count < 0 || bytes.size() + count > limit)
            return std::nullopt;
        bytes.append(block, count);
    }
    return bytes;
}

Source SourceOf(std::string_view bytes)
{
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive takes a share of the source.
zip_t* OpenSource(const Source& source, int flags, zip_error_t* error = nullptr)
{
    zip_t* archive = source ? zip_open_from_source(source.get(), flags, error) : nullptr;
    if (archive)
        zip_source_keep(source.get());
    return archive;
}

bool AddEntry(zip_t* archive, const ZipArchive::Entry& entry, const std::string& password)
{
    Source source = SourceOf(entry.bytes);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        return false;
    source.release();
    return zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, Z_BEST_COMPRESSION) == 0
        && (password.empty() || zip_file_set_encryption(archive, index, ZIP_EM_TRAD_PKWARE, password.c_str()) == 0);
}

/// Tells the caller, if it asked, what went wrong, and answers nothing.
std::nullopt_t Fail(std::string* failure, std::string text)
{
    if (failure)
        *failure = std::move(text);
    return std::nullopt;
}

std::nullopt_t Fail(std::string* failure, std::string_view what, zip_error_t* error)
{
    return Fail(failure, fmt::format("{}: {}", what, zip_error_strerror(error)));
}

bool IsEnciphered(zip_t* archive, const std::string& name)
{
    zip_stat_t stat;
    return zip_stat(archive, name.c_str(), 0, &stat) == 0 && (stat.valid & ZIP_STAT_ENCRYPTION_METHOD)
        && stat.encryption_method != ZIP_EM_NONE;
}

/// What the library reports of bytes that do not inflate or do not match their checksum.
bool IsDamage(int code)
{
    return code == ZIP_ER_CRC || code == ZIP_ER_ZLIB || code == ZIP_ER_COMPRESSED_DATA;
}

/// An error of this reader's own, which the library may have given a text.
struct OwnError {
    zip_error_t error;
    OwnError() { zip_error_init(&error); }
    ~OwnError() { zip_error_fini(&error); }
    OwnError(const OwnError&) = delete;
    OwnError& operator=(const OwnError&) = delete;
};

bool IsAes(const zip_stat_t& stat)
{
    return (stat.valid & ZIP_STAT_ENCRYPTION_METHOD)
        && (stat.encryption_method == ZIP_EM_AES_128 || stat.encryption_method == ZIP_EM_AES_192
            || stat.encryption_method == ZIP_EM_AES_256);
}

/// The bytes of an entry as the archive holds them, enciphered and packed, or none with `error` set.
std::optional<std::string> Enciphered(zip_t* archive, const zip_stat_t& stat, zip_error_t& error)
{
    const File file(zip_fopen_index(archive, stat.index, ZIP_FL_ENCRYPTED), zip_fclose);
    if (!file) {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)), 0);
        return std::nullopt;
    }
    // Reading past the end would hold these bytes to the checksum of the plain ones, which a stored entry fails.
    std::string bytes;
    char block[BLOCK];
    while (bytes.size() < stat.comp_size) {
        const zip_int64_t count
            = zip_fread(file.get(), block, std::min<zip_uint64_t>(BLOCK, stat.comp_size - bytes.size()));
        if (count <= 0) {
            zip_error_set(&error, count < 0 ? zip_error_code_zip(zip_file_get_error(file.get())) : ZIP_ER_EOF, 0);
            return std::nullopt;
        }
        bytes.append(block, count);
    }
    return bytes;
}

/// Whether the enciphered bytes of an AES entry end in the code that the password gives them. They are a salt of half
/// the key's length, the password's check of 2 bytes, the data, and the first 10 bytes of the data's HMAC-SHA1, keyed
/// by the second of the keys drawn from the password and the salt.
bool IsAuthentic(std::string_view bytes, zip_uint16_t method, const std::string& password)
{
    const size_t key = method == ZIP_EM_AES_128 ? 16 : method == ZIP_EM_AES_192 ? 24 : 32;
    const size_t salt = key / 2, check = 2, code = 10;
    if (bytes.size() < salt + check + code)
        return false;
    const std::string keys = Crypto::Pbkdf2Sha1(password, bytes.substr(0, salt), 1000, 2 * key + check);
    const std::string_view data = bytes.substr(salt + check, bytes.size() - salt - check - code);
    return Crypto::HmacSha1(data, std::string_view(keys).substr(key, key)).substr(0, code)
        == bytes.substr(bytes.size() - code);
}

} // namespace

std::string Compression::Gzip(std::string_view bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, 8, Z_DEFAULT_STRATEGY);
    auto packed = Pump(stream, bytes, SIZE_MAX, deflate, Z_FINISH);
    deflateEnd(&stream);
    return std::move(packed).value();
}

std::optional<std::string> Compression::Gunzip(std::string_view bytes, size_t limit)
{
    z_stream stream{};
    inflateInit2(&stream, GZIP_WINDOW);
    auto unpacked = Pump(stream, bytes, limit, inflate, Z_NO_FLUSH);
    inflateEnd(&stream);
    return unpacked;
}

std::optional<ZipArchive> ZipArchive::Open(std::string_view bytes, const std::string& password, std::string* failure)
{
    const auto copy = std::make_shared<const std::string>(bytes);
    zip_error_t error;
    zip_error_init_with_code(&error, ZIP_ER_NOZIP);
    zip_t* archive = bytes.empty() ? nullptr : OpenSource(SourceOf(*copy), ZIP_RDONLY, &error);
    if (!archive)
        Fail(failure, "the archive", &error);
    zip_error_fini(&error);
    if (!archive)
        return std::nullopt;
    if (!password.empty())
        zip_set_default_password(archive, password.c_str());
    ZipArchive result;
    result.m_bytes = copy;
    result.m_password = password;
    result.m_archive.reset(archive, zip_discard);
    return result;
}

std::string ZipArchive::Pack(const std::vector<Entry>& entries, const std::string& password)
{
    const Source buffer = SourceOf({});
    zip_t* archive = OpenSource(buffer, ZIP_TRUNCATE);
    bool isGood = archive && !entries.empty();
    for (const Entry& entry : entries)
        isGood = isGood && AddEntry(archive, entry, password);
    if (!isGood || zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("Cannot pack the zip archive");
    }
    zip_source_open(buffer.get());
    auto bytes = ReadAll([&](char* block) { return zip_source_read(buffer.get(), block, BLOCK); }, SIZE_MAX);
    zip_source_close(buffer.get());
    return std::move(bytes).value();
}

std::vector<std::string> ZipArchive::names() const
{
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(m_archive.get(), 0); ++i) {
        if (const char* name = zip_get_name(m_archive.get(), i, 0))
            names.emplace_back(name);
    }
    return names;
}

std::optional<std::string> ZipArchive::Read(const std::string& name, size_t limit, std::string* failure) const
{
    const std::string entry = fmt::format("entry '{}'", name);
    zip_stat_t stat;
    zip_stat_init(&stat);
    const bool isAes = zip_stat(m_archive.get(), name.c_str(), 0, &stat) == 0 && IsAes(stat);
    const File file(zip_fopen(m_archive.get(), name.c_str(), 0), zip_fclose);
    if (!file)
        return Fail(failure, entry, zip_get_error(m_archive.get()));
    // The library reports an authentication code that fails as it reports a checksum that does not match. It also holds
    // every AES entry to its checksum, though one of the second AES form carries zero there and lets its code stand for
    // it. So the code is checked here, and an entry without a checksum is then read past that complaint at its end.
    if (isAes) {
        OwnError reading;
        const auto enciphered = Enciphered(m_archive.get(), stat, reading.error);
        if (!enciphered)
            return Fail(failure, entry, &reading.error);
        if (!IsAuthentic(*enciphered, stat.encryption_method, m_password))
            return Fail(failure,
                fmt::format(
                    "{}: its authentication code does not match, so the password is wrong or the entry is damaged",
                    entry));
    }
    const bool hasChecksum = !isAes || stat.crc != 0;
    // The library does not hold a packed entry to its size, and checks no checksum at all of an AES entry of the second
    // form shorter than 20 bytes, whose method can be changed unseen by its code: other bytes would then read as the
    // entry. So every entry whose bytes are not as many as its headers say is refused here, whatever its method.
    const bool hasSize = (stat.valid & ZIP_STAT_SIZE) != 0;
    zip_uint64_t delivered = 0;
    auto bytes = ReadAll(
        [&](char* block) {
            zip_int64_t count = zip_fread(file.get(), block, BLOCK);
            zip_error_t* error = zip_file_get_error(file.get());
            if (count < 0 && !hasChecksum && zip_error_code_zip(error) == ZIP_ER_CRC)
                count = 0;
            if (count < 0 || !hasSize)
                return count;
            delivered += count;
            if (delivered > stat.size || (count == 0 && delivered != stat.size)) {
                zip_error_set(error, ZIP_ER_INCONS, 0);
                return zip_int64_t{-1};
            }
            return count;
        },
        limit);
    zip_error_t* error = zip_file_get_error(file.get());
    if (bytes)
        return bytes;
    // With no error of the library's own, the reading stopped at the limit.
    if (zip_error_code_zip(error) == ZIP_ER_OK)
        return Fail(failure, fmt::format("{}: longer than {} bytes", entry, limit));
    // A cipher's check of the password can pass a wrong one, which then reads as damaged data.
    if (IsEnciphered(m_archive.get(), name) && IsDamage(zip_error_code_zip(error)))
        return Fail(failure,
            fmt::format("{}: {}, so the password is wrong or the entry is damaged", entry, zip_error_strerror(error)));
    return Fail(failure, entry, error);
}

} // namespace rummage
