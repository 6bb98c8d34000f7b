#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "engine/values/Strings.h"

#include <gtest/gtest.h>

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

} // namespace rummage
