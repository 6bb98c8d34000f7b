/*
 * Wraps OpenSSL's ciphers, digests and Base64 so that callers pass and get raw bytes in strings.
 * The public cipher and digest functions only choose a direction or an algorithm and leave the
 * work to Aes, Digest or Hmac; key drawing and Base64 call the library themselves. Nothing is kept
 * between calls, so their order is free.
 */
#include "engine/io/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>
#include <stdexcept>

namespace rummage::Crypto {
namespace {

constexpr size_t AES_BLOCK = 16;

const unsigned char* In(std::string_view bytes)
{
    // An empty view may hold a null pointer, so the library gets the address of an empty literal
    // instead.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> Aes(std::string_view bytes, std::string_view key, bool encrypt)
{
    if (key.size() != AES_BLOCK)
        throw std::invalid_argument("An AES key must have 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32, and one spare block is
    // always enough.
    std::string result(bytes.size() + AES_BLOCK, '\0');
    int body = 0;
    int tail = 0;
    // Update writes the whole blocks and Final the padded last one behind them: 20 bytes encrypt
    // as 16 and 16. When decrypting, Final is what refuses a wrong length or padding.
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, In(key), nullptr, encrypt)
        || !EVP_CipherUpdate(cipher.get(), Out(result), &body, In(bytes), static_cast<int>(bytes.size()))
        || !EVP_CipherFinal_ex(cipher.get(), Out(result) + body, &tail))
        return std::nullopt;
    result.resize(body + tail);
    return result;
}

std::string Digest(std::string_view bytes, const EVP_MD* kind)
{
    // The size follows the algorithm, 16 bytes for MD5 and 32 for SHA-256, and the result is
    // binary, not hex.
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, kind, nullptr))
        throw std::runtime_error("The digest is not available");
    return digest;
}

std::string Hmac(std::string_view bytes, std::string_view key, const EVP_MD* kind)
{
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!HMAC(kind, In(key), static_cast<int>(key.size()), In(bytes), bytes.size(), Out(digest), nullptr))
        throw std::runtime_error("The digest is not available");
    return digest;
}

} // namespace

std::string AesEncrypt(std::string_view bytes, std::string_view key)
{
    return Aes(bytes, key, true).value();
}

std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key)
{
    return Aes(bytes, key, false);
}

std::string Md5(std::string_view bytes)
{
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes)
{
    return Digest(bytes, EVP_sha256());
}

std::string HmacSha256(std::string_view bytes, std::string_view key)
{
    return Hmac(bytes, key, EVP_sha256());
}

std::string HmacSha1(std::string_view bytes, std::string_view key)
{
    return Hmac(bytes, key, EVP_sha1());
}

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, size_t length)
{
    std::string key(length, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), In(salt),
            static_cast<int>(salt.size()), iterations, static_cast<int>(length), Out(key)))
        throw std::runtime_error("The key cannot be drawn");
    return key;
}

std::string Base64Encode(std::string_view bytes)
{
    // Each started group of 3 bytes takes 4 characters, so 4 bytes take 8. The extra one is for
    // the null that the library writes at the end, which the resize drops again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text)
{
    std::string symbols(text);
    std::erase_if(symbols, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library reads "=" anywhere as zero bits, and forgives stray characters at the end.
    const size_t length = std::min(symbols.find('='), symbols.size());
    // Without any "=" the length is the whole text and the padding 0; "Zg==" has length 2 and
    // padding 2.
    const size_t padding = symbols.size() - length;
    if (symbols.size() % 4 != 0 || padding > 2 || symbols.find_first_not_of('=', length) != symbols.npos)
        return std::nullopt;
    std::string bytes(symbols.size() / 4 * 3, '\0');
    // The library counts 3 bytes for every 4 symbols, padding included, and gives -1 for a symbol
    // outside the alphabet.
    if (EVP_DecodeBlock(Out(bytes), In(symbols), static_cast<int>(symbols.size())) != std::ssize(bytes))
        return std::nullopt;
    // The padding decoded to zero bytes that are no data: "Zg==" gives 3 bytes, of which 1 stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace rummage::Crypto
