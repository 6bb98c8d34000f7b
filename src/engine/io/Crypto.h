// Ciphers, digests and Base64. Bytes travel in strings; ToHex spells out a digest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rummage::Crypto {

/// AES-128 in ECB mode with PKCS#7 padding. Throws std::invalid_argument unless the key has 16 bytes.
std::string AesEncrypt(std::string_view bytes, std::string_view key);
/// None when the length or the padding is wrong.
std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key);

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view bytes, std::string_view key);
std::string HmacSha1(std::string_view bytes, std::string_view key);
/// `length` bytes of key drawn from a password by PBKDF2 with HMAC-SHA1.
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, size_t length);

/// The standard alphabet, padded, on one line.
std::string Base64Encode(std::string_view bytes);
/// White space is skipped; none for anything else that is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace rummage::Crypto
