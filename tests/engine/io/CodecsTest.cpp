#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "engine/values/Strings.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace rummage {

TEST(Crypto, MatchesKnownAnswers)
{
    EXPECT_EQ(ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Crypto::HmacSha256("what do ya want for nothing?", "Jefe")),
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");

    const std::string key = "0123456789abcdef";
    const std::string cipher = Crypto::AesEncrypt("hello", key);
    EXPECT_EQ(Crypto::Base64Encode(cipher), "Z0x+8454yr2c7JwSWCOmOQ==");
    EXPECT_EQ(Crypto::AesDecrypt(cipher, key), "hello");
    EXPECT_FALSE(Crypto::AesDecrypt(cipher, "fedcba9876543210"));
    EXPECT_FALSE(Crypto::AesDecrypt(cipher.substr(1), key));
}

TEST(Crypto, Base64IsStrictButForWhiteSpace)
{
    for (const std::string& bytes : {std::string(), std::string(1, '\0'), std::string("\xFF\xFE"), std::string("abc")})
        EXPECT_EQ(Crypto::Base64Decode(" " + Crypto::Base64Encode(bytes) + "\r\n"), bytes);
    for (const char* text : {"YQ", "Y===", "YQ==YQ==", "YW!j", "YWJj----", "===="})
        EXPECT_FALSE(Crypto::Base64Decode(text)) << text;
}

TEST(Gzip, RefusesCutDamagedAndOversizedStreams)
{
    const std::string bytes(100'000, 'x');
    std::string packed = Compression::Gzip(bytes);
    EXPECT_EQ(Compression::Gunzip(packed, bytes.size()), bytes);
    EXPECT_EQ(Compression::Gunzip(Compression::Gzip("")), "");
    EXPECT_FALSE(Compression::Gunzip(packed, bytes.size() - 1));
    EXPECT_FALSE(Compression::Gunzip(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Compression::Gunzip(""));
    packed[packed.size() - 6] ^= 1;
    EXPECT_FALSE(Compression::Gunzip(packed));
}

TEST(ZipArchive, ReadsOnlyWithThePassword)
{
    const std::string packed = ZipArchive::Pack({{"Levels/1.json", "{}"}, {"ñ.txt", std::string(1000, 'x')}}, "secret");
    const auto archive = ZipArchive::Open(packed, "secret");
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->names(), (std::vector<std::string>{"Levels/1.json", "ñ.txt"}));
    EXPECT_EQ(archive->Read("Levels/1.json"), "{}");
    EXPECT_FALSE(archive->Read("ñ.txt", 999));
    EXPECT_FALSE(archive->Read("missing"));
    EXPECT_FALSE(ZipArchive::Open(packed, "wrong")->Read("ñ.txt"));
    EXPECT_FALSE(ZipArchive::Open(packed.substr(0, packed.size() / 2)));
}

// A bundle made once with `7zz a -tzip -pbundle -mem=AES256 -mm=Deflate bundle.zip long.txt short.txt`, where
// "long.txt" holds "Level 1 of the bundle. " eight times and is deflated, and "short.txt" holds "short entry" and is
// stored. Both entries are of the second AES form, whose checksum is zero.
constexpr const char* AES_BUNDLE_HEX
    = "504b0304330001006300077a9e5d0000000044000000b800000008000b006c6f6e672e7478740199070002004145030800561cc9bfa9de1e"
      "2e610c6ce7daf7ad3e3ec0c881c2a74d3b35f2e544a8eaa8cc547ca90f36f8152424491372636c79a630ac034adaf3c730bab12b79e4812a"
      "b8c08ebf85504b0304330001006300037a9e5d00000000270000000b00000009000b0073686f72742e7478740199070002004145030000ad"
      "e583adee66a3a5cc282543a4699449960746ebc14f8176ec4adc3f3276a66327965fe41172a7504b01023f03330001006300077a9e5d0000"
      "000044000000b800000008002f000000000000002080a481000000006c6f6e672e7478740a002000000000000100180072269db47098dd01"
      "000000000000000000000000000000000199070002004145030800504b01023f03330001006300037a9e5d00000000270000000b00000009"
      "002f000000000000002080a4817500000073686f72742e7478740a00200000000000010018009be4caaf7098dd0100000000000000000000"
      "0000000000000199070002004145030000504b05060000000002000200cb000000ce0000000000";

const std::string LONG_TEXT = [] {
    std::string text;
    for (int i = 0; i < 8; ++i)
        text += "Level 1 of the bundle. ";
    return text;
}();

std::string FromHex(std::string_view hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

/// The bundle turned into the first AES form, which carries each entry's checksum, plus `error` to it.
std::string InFirstForm(uint32_t error)
{
    std::string bytes = FromHex(AES_BUNDLE_HEX);
    const struct {
        const char* signature;
        size_t checksum, name;
    } headers[] = {{"PK\x03\x04", 14, 30}, {"PK\x01\x02", 16, 46}};
    for (const auto& header : headers) {
        for (size_t at = bytes.find(header.signature); at != bytes.npos; at = bytes.find(header.signature, at + 1)) {
            const std::string text = bytes.compare(at + header.name, 8, "long.txt") == 0 ? LONG_TEXT : "short entry";
            uint32_t checksum = crc32(0, reinterpret_cast<const Bytef*>(text.data()), uInt(text.size())) + error;
            for (size_t i = 0; i < 4; ++i)
                bytes[at + header.checksum + i] = static_cast<char>(checksum >> (8 * i));
        }
    }
    const std::string second("\x01\x99\x07\x00\x02\x00", 6), first("\x01\x99\x07\x00\x01\x00", 6);
    for (size_t at = bytes.find(second); at != bytes.npos; at = bytes.find(second, at))
        bytes.replace(at, second.size(), first);
    return bytes;
}

TEST(ZipArchive, ReadsBothAesFormsAndRefusesTheirDamage)
{
    const std::string bundles[] = {FromHex(AES_BUNDLE_HEX), InFirstForm(0)};
    for (const std::string& bytes : bundles) {
        const auto archive = ZipArchive::Open(bytes, "bundle");
        ASSERT_TRUE(archive);
        std::string failure;
        EXPECT_EQ(archive->Read("long.txt", 1000, &failure), LONG_TEXT) << failure;
        EXPECT_EQ(archive->Read("short.txt", 1000, &failure), "short entry") << failure;
        EXPECT_FALSE(archive->Read("long.txt", LONG_TEXT.size() - 1, &failure));
        EXPECT_EQ(failure, "entry 'long.txt': longer than 183 bytes");
        EXPECT_FALSE(archive->Read("short.txt", 10));
        EXPECT_FALSE(ZipArchive::Open(bytes, "wrong")->Read("long.txt"));
    }
    // A changed byte of the packed data, or of the authentication code that ends each entry, and a checksum of the
    // first form that does not match. The data of "long.txt" are the 68 bytes from 49 on: a salt of 16 bytes, the
    // password's check of 2, the deflated text and the code of 10.
    std::string data = bundles[0], code = bundles[0];
    data[49 + 18 + 3] ^= 1;
    code[49 + 68 - 1] ^= 1;
    for (const std::string& bytes : {data, code, InFirstForm(1)}) {
        std::string failure;
        EXPECT_FALSE(ZipArchive::Open(bytes, "bundle")->Read("long.txt", 1000, &failure));
        EXPECT_NE(failure.find("so the password is wrong or the entry is damaged"), failure.npos) << failure;
    }
}

} // namespace rummage
