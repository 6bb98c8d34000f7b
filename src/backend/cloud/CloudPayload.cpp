/*
 * Packs a JSON document by compressing and encoding it behind a format digit, and unpacks it by
 * the reverse steps, where a step without a result leads to no document.
 */
#include "backend/cloud/CloudPayload.h"

#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "profile/Profile.h"

namespace rummage::CloudPayload {

namespace {

std::optional<std::string> Unwrap(int format, std::string_view body)
{
    if (format == static_cast<int>(EFormat::COMPRESSED_BASE_64))
        return Crypto::Base64Decode(body);
    try {
        return Profile::DecryptData(body);
    } catch (const std::exception&) {
        // Decryption reports bad data by throwing, which becomes the same empty result as
        // elsewhere.
        return std::nullopt;
    }
}

} // namespace

std::string Write(const Json& document, EFormat format)
{
    const std::string compressed = Compression::Gzip(document.Dump());
    return std::to_string(static_cast<int>(format))
        + (format == EFormat::COMPRESSED_BASE_64 ? Crypto::Base64Encode(compressed) : Profile::EncryptData(compressed));
}

std::optional<Json> Read(std::string_view payload)
{
    // The format is exactly one character, so its values must stay below 10: a 10 would be read
    // back as format 1 with a stray 0 before the body.
    if (payload.empty() || payload[0] < '0' || payload[0] > '9')
        return std::nullopt;
    const std::optional<std::string> compressed = Unwrap(payload[0] - '0', payload.substr(1));
    const std::optional<std::string> text = compressed ? Compression::Gunzip(*compressed) : std::nullopt;
    std::optional<Json> document = text ? Json::TryParse(*text) : std::nullopt;
    if (!document || !document->isObject())
        return std::nullopt;
    return document;
}

} // namespace rummage::CloudPayload
