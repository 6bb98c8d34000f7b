#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "engine/values/Strings.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <map>
#include <optional>

namespace rummage {

TEST(Crypto, MatchesKnownAnswers)
{
    EXPECT_EQ(ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Crypto::HmacSha256("what do ya want for nothing?", "Jefe")),
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(
        ToHex(Crypto::HmacSha1("what do ya want for nothing?", "Jefe")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(ToHex(Crypto::Pbkdf2Sha1("password", "salt", 2, 20)), "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");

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

/// The number of `size` bytes at `at`, least significant first, as zip headers hold them.
size_t NumberAt(const std::string& bytes, size_t at, size_t size)
{
    size_t value = 0;
    for (size_t i = size; i-- > 0;)
        value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

const std::map<std::string, std::string> AES_BUNDLE_TEXTS = {{"long.txt", LONG_TEXT}, {"short.txt", "short entry"}};

/// Zip entries with a field of 4 bytes, at `local` in each local header and at `central` in each central one, set to
/// what `value` gives for the entry's name, where it gives anything.
std::string WithField(std::string bytes, size_t local, size_t central,
    const std::function<std::optional<uint32_t>(const std::string&)>& value)
{
    const struct {
        const char* signature;
        size_t field, nameLength, name;
    } headers[] = {{"PK\x03\x04", local, 26, 30}, {"PK\x01\x02", central, 28, 46}};
    for (const auto& header : headers) {
        for (size_t at = bytes.find(header.signature); at != bytes.npos; at = bytes.find(header.signature, at + 1)) {
            const auto number = value(bytes.substr(at + header.name, NumberAt(bytes, at + header.nameLength, 2)));
            for (size_t i = 0; number && i < 4; ++i)
                bytes[at + header.field + i] = static_cast<char>(*number >> (8 * i));
        }
    }
    return bytes;
}

/// Zip entries with the unpacked size of entry `name` set to `size`.
std::string WithSize(const std::string& bytes, const std::string& name, uint32_t size)
{
    return WithField(
        bytes, 22, 24, [&](const std::string& entry) { return entry == name ? std::optional(size) : std::nullopt; });
}

/// Zip entries turned into the first AES form, which carries the checksum of each entry's text, plus `error` to it.
std::string InFirstForm(std::string bytes, const std::map<std::string, std::string>& texts, uint32_t error = 0)
{
    bytes = WithField(bytes, 14, 16, [&](const std::string& name) {
        const std::string& text = texts.at(name);
        return std::optional<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(text.data()), uInt(text.size())) + error);
    });
    const std::string second("\x01\x99\x07\x00\x02\x00", 6), first("\x01\x99\x07\x00\x01\x00", 6);
    for (size_t at = bytes.find(second); at != bytes.npos; at = bytes.find(second, at))
        bytes.replace(at, second.size(), first);
    return bytes;
}

TEST(ZipArchive, ReadsBothAesFormsAndRefusesTheirDamage)
{
    const std::string bundles[] = {FromHex(AES_BUNDLE_HEX), InFirstForm(FromHex(AES_BUNDLE_HEX), AES_BUNDLE_TEXTS)};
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
    for (const std::string& bytes : {data, code, InFirstForm(bundles[0], AES_BUNDLE_TEXTS, 1)}) {
        std::string failure;
        EXPECT_FALSE(ZipArchive::Open(bytes, "bundle")->Read("long.txt", 1000, &failure));
        EXPECT_NE(failure.find("so the password is wrong or the entry is damaged"), failure.npos) << failure;
    }
}

/// Entries that 7-Zip stores rather than deflates: every entry at -mx0, and one that deflating would not shrink. Made
/// once with `7zz a -tzip -pbundle -mem=AES256 -mx0 stored.zip page.txt`, then `7zz a -tzip -pbundle -mem=AES256
/// stored.zip twenty.txt fortynine.txt noise.bin`; all are of the second AES form.
const std::string STORED_AES_ENTRIES
    = "UEsDBDMAAQBjAPOjnl0AAAAATQAAADEAAAANAAsAZm9ydHluaW5lLnR4dAGZBwACAEFFAwAAfFdYCyLi724EcE5sh30tgWGXGdi4Fh94krCrzc"
      "6y2gXRNJkcumRsXw6miBwFZqfuaz7dixWufC+su2k7xgo2rvoIsZQEQ8e+c1OoBt9QSwMEMwABAGMA8KOeXQAAAADsBwAA0AcAAAkACwBub2lz"
      "ZS5iaW4BmQcAAgBBRQMAACZWTMKbE+bpN6LHuLkUlvfEV+QpmEbFKHw20C5I4inPkpdK7+pOZcAkTnWCtXmftwAuoxaT4iVM+wTUbIAwPgUoTY"
      "SN8GXfzyEF/y0zQHsazm8eFafmw9lkzQ1cCn4Ed2Js9gjs84bJL8rQ46DmhSkYXSNSS5qO5o9GA06S4RZuRS95jwy/Pa0hLBjce5TrYKv4uftN"
      "4IM9geh6yGInLFSIekSD2O1ZwVGRVZQUz5NIiERk20nDDaqSX/TdX89IWmpoKHURPdoPyKqEPd/J8PBtzM3qXjfGU5ct2vwt8mM27Fsst54t2s"
      "9eV38jXvZBCpYOwxZd9rAoriuN9K8KJ7J43KR3b4P50jOkbqcLnmMnISQGtqki0kifLTrHALkDVzxNpPbUI016gda75/Z2OrwtmAgPVKSt4Qi5"
      "UCXI6OWjwFz/JiwFlbLXTtiTK1BIVyKm6/G1wAel3eui5BCG4ciLAyNrv4uFVTNbSXZu30Q8YIbt5IqTF+r2aZULn+42GFbYznru2lDkA/kBE7"
      "bsP1anRJurwepQrOqNeAi8njDVRqvbr8T4OH2+5tHRAyh435RhBzjdQnEy9RaIyCFMNDYOLFdhWpYNieWrbtYfpcA4qffGy2uekHY+rHleWfle"
      "/VyXSEvY68nsziaIlakkD89VPQITiveE/vW4uyKZmCFwkevDZdWM1louQ8sKnfts107/dg4UluAVcMj8hAFi2BqHznw/6MI1diNrz+CMZ2KYvt"
      "O87CnG+4lJnm8kNLtn0EP36EB8uLYoZOSBrwQpvhC6anmMO8m9Q95GtJ65FOsom/bMD8fSNcy7IOSkGPBXk3n3BcaEEQJNNmJ5IaiSK4+87ETa"
      "7FWEFN4diMhjyUVH30TT6WYst8hzzff4tVbVioq6hP0DrxcVF0BwXQ8Zc20POYszZiXpO3qsHhbz+KYCyI+yEz8MOjvENuFaUGGBamXsSp0Vks"
      "o30xIYsLwslUf/dFWI5R/NRrx0l7i5lMlzqLEbNfOnEMLRU+heKnotpmzmTgY4f7No5faqVEfTvOBUtjh4AchoCCu+dN/9NoA76M4VYXGL+1r8"
      "f7P2UwGcCDdLD8Kzog46dFfehUv6MmqO6F7fzt+qrywbgpYF13lcRBBEFHX+9SB84/kNBEQKttgY/zPlTzwsbi1XTnF5WMuPc1koN2wIkmc0WI"
      "t1ZJyBmEJDgJHcgKdw9MPhnK1tgmK8Gmu53GReMtljNRSSamwl02aj4/zbEQ12JIySMviphCsQnqMQzt37+UusJcivriBozpu6gYJ9A55LxqdD"
      "lFGJuUhID64zS8t1bkTf+bQkv/o3rQn4DfHA8dzw7NQO3OxjPgTr348PJb954cgF6m9MoULielEgXwhM0iZIxbsh2Q0wemcGkY/jvi1ucYknDF"
      "mchzJ6n3Fa2J6P3XlJr3b7F2PmIK/lV69/btax6BmRn6n2BIukmksGf86VUbVH2AAPSB3HEFiLdwDS8PBEvaWTiaIs5sIv59v2woKzaoPA4C4B"
      "ynLgk5ceelWQb++N3i/EsdS2NyvLMZYwEUgsVdSrvRdFfIEUgmg01W5Bt4nVvEv/kE1F8vCLS9AmiJ7BzBiyAbj5XvhINjRTUo7AySBRR3/wwI"
      "MvopPeZ1REup7c2n06QVBOd1es8E5U7AqRBm9l4d2dRUSUEiE7MmP1ThtYy6yBoWfGpc4Spm55AudQ9kIzt+NLf95JPMCAGnbHHRdcCcNHEnlT"
      "RPtpfbmUZrqPXqhOqYMFuqM42NVO1Xemd7K4YkT+r3lcm7BlAAMZbkEM58cGLQ+W8uYDrKk8i4iql0EfC+j5PjP1KzO/q+yNYvtMDsdZod+2EE"
      "epqZXyf3XMR/v2VYq0tAnzhmQXBvpZu1OuB1HPdxVj4JQ8AHDh41xq6LbC26H+d+VZoqe9Odlo3hwOHQV2Rn+q2/O7B6l1OiQdIegMfcMvd7GO"
      "u1xu5qN0jTNqXJcaFV/cznqab+rbOIbWL5a1ijc5W7f4ei0Dk4ZeWjddRKfaDClih9lgVO3yIIrRT8XGc/R/jN2JfgqmZf6pMR814eDPZqvYmU"
      "Cturp2x+V+oWRlZYEEAd6WX1pGyhd4y8mHsLGV8VqgfxsvTQCOZOaL7gWaK3QRwQFAuLPs0Ghq8zov1gCPtbLEmitPcd4SXqxWBrnBq9EPMfWS"
      "Wf3RSKPehq6A4gm1anP5/sR0u2gtPF8W41z3+G61QhHpw6CwpV2FuzjSBo+pqzfEt7F0bnA7jO+toe0Bnib9N5TPxSrFwaitC5bjcXPNlkE3TZ"
      "JTF3am/swgDxnMw1NUgzD2xAo9NDErHIi14oSlGzq222F/zyT/qiWS/LuVX0TowwEAiATVC8zEPe7ws8xzDuPWJO8ZdK5mVm+oyG93dotELgMk"
      "xdXywE1tcNFDZmbe851Ojhjy5GEGPZh6mui8pbuB0C4Y3IQBvhloHccHJ/gyphZamVbm3nWTyh+MrkWgfvvBxbWSJJBAmhtWbC8E6SRXz3xwrW"
      "8MW8mC6glUsrAuRHIiw0kSCj61x/JFpEyjI3FLgn6wK9YCS+OnW9+vLxtWRiMAxdGypZ3Gd39lDbLLC7g9yAoHjVbqVbRdEedsYuWhFUU1yV6y"
      "VmOhaYXGK47Rkpr4sOcdwd39leoiAW7jbibme3Ky96V+rq0KBlKQqFplXO4SLscoZMmPnqKa5/U539QzdM/ktlBLAwQzAAEAYwDwo55dAAAAAP"
      "8DAADjAwAACAALAHBhZ2UudHh0AZkHAAIAQUUDAACr+pMJ6l/xWR86GRhs7k3A+8rO4CgAn94bjjDk9GJMJMduu0rR+jJf7r2vH3PFYA1xRYU7"
      "zijnJd8q4Mm6lJIiyG/JfIXFtrJRVIymT4dKfyeSQ7ghjCo/qkjgqG/xXql9aB9O/RIHLHOQ/CDs2kZvZsIb6nynPGBA12ZDgmP5U1wMe9O9wk"
      "irlcqXeps4rAOWgDsNFo17pssxMytVa/gxxuk8BqOwMXR3KnNNEK2r82XwvoV0J8nTzMgPy9btzt3HCFV4Asefrq8k2n5uc0/BUaC4KAdOtxT+"
      "dKOP7uhKaJy6Iv/cUcAHXqkNRO6jISg85tZagaoGkY7XwEBXz6gfjBxpnWAoHLcai+V37C6eWwfuhsnTVCwvxDb+kZAncGCqiGUsgSaqXhLSeR"
      "VHI1piSnNnXznn+fLDy1qzPm6+o2m4Bv0GhSl0DE+glsGrPOoui5V9XioHmAGRwJFqdGBIwrHDxIZ62UC0sPMqwmarv1kcNZQ+JWeZ9SIbIahq"
      "ZcFBTf7gzDPIioezDMHLFF/a0V5S6l/pZjnQb0Ox5DHWMo4a4XrK6mDbKG/HP+cdr3DGjQynBA5Myh6WR1ZAnsTbJx8Y2eWbqCrhZP6FpbIz5U"
      "S0ahzEYThFNEAcA2W70/95mNtJx5J7skFaf+g1awnqqSBajiyYdGp9UZ1EI+mWSaWIR0nP4/7KKcjQm+tTasnmS3HqB3dvja1NZuJAzikKSsxH"
      "SUjO3hTkGLGWYHE6uTd115KK1Yiu1ywZ6KdT9naFHkxyqgRvvS9wmVP6i3On84WljgKOMXZ5rtXgSBhwcX/tUiq70pCEa0z0bC3H7JNgRipWF1"
      "wP0jgvv7NUuTVMsXeScYqPUt1Bh/29Or4FXxzPoMObQxiNXVtwIIHiqypg8LRz/Q6s7OrueDkDEDbUeG51cPiM9fXDHN+OpYLMz4McM35/RtZs"
      "no2UU+b3o77Zjxsw7coTbrAS5LEsc9MhQRThXIpcXm5sf03RPMcpti+uC9uMYSar+bDzUrliYi4DvdW3IcH8HYTNkTCICD/7IiU5/ufD59ILYm"
      "k/eH5zeYEoEU30jAwkyS/CC3+SUf+r41lo8017MQtktZrG9ntaUVEGgPGtEpEGVWRdajLNRJKMK/d5zXGIAndfsz8m7AQotSNSOtImakpADMIg"
      "cDiHo6SMppL4M1Ql9/8XvG9V+9pH+g1ah0GjUjQDf6LPrA/DE6NXLG5jm8eSzZZeaFfXfYBkwI8S6HKG5McPkp5HZTiIVcObJlis8T+vxJKaZZ"
      "XBn5GzjwOBfEt1AJ9sgkwM3tsJCxgHI7Fa3a4n/7qk6oFv43KPEyXD+mpw9LSZiP5zmIiAPaOZg33y/IX54CRQSwMEMwABAGMA8KOeXQAAAAAw"
      "AAAAFAAAAAoACwB0d2VudHkudHh0AZkHAAIAQUUDAACaLLGoHDYoM+6JFsY2/F/uJOeR/xGpoTyMDZhjgl+taDF8iqZ0pnwItseZdpDgOr1QSw"
      "ECPwMzAAEAYwDzo55dAAAAAE0AAAAxAAAADQAvAAAAAAAAACCApIEAAAAAZm9ydHluaW5lLnR4dAoAIAAAAAAAAQAYAO2w98ScmN0BAAAAAAAA"
      "AAAAAAAAAAAAAAGZBwACAEFFAwAAUEsBAj8DMwABAGMA8KOeXQAAAADsBwAA0AcAAAkALwAAAAAAAAAggKSBgwAAAG5vaXNlLmJpbgoAIAAAAA"
      "AAAQAYAJbG8cCcmN0BAAAAAAAAAAAAAAAAAAAAAAGZBwACAEFFAwAAUEsBAj8DMwABAGMA8KOeXQAAAAD/AwAA4wMAAAgALwAAAAAAAAAggKSB"
      "oQgAAHBhZ2UudHh0CgAgAAAAAAABABgA04fxwJyY3QEAAAAAAAAAAAAAAAAAAAAAAZkHAAIAQUUDAABQSwECPwMzAAEAYwDwo55dAAAAADAAAA"
      "AUAAAACgAvAAAAAAAAACCApIHRDAAAdHdlbnR5LnR4dAoAIAAAAAAAAQAYAI2M8cCcmN0BAAAAAAAAAAAAAAAAAAAAAAGZBwACAEFFAwAAUEsF"
      "BgAAAAAEAAQAnAEAADQNAAAAAA==";

std::string Repeated(std::string_view phrase, size_t size)
{
    std::string text;
    while (text.size() < size)
        text += phrase;
    return text.substr(0, size);
}

/// Bytes that no packing shrinks, from a 32-bit xorshift.
std::string Noise(size_t size)
{
    std::string bytes;
    for (uint32_t x = 2463534242; bytes.size() < size;) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes += static_cast<char>(x);
    }
    return bytes;
}

const std::map<std::string, std::string> STORED_AES_TEXTS
    = {{"twenty.txt", "twenty bytes, stored"}, {"fortynine.txt", "Forty-nine bytes, too few for deflating to shrink"},
        {"page.txt", Repeated("Level 1 of the bundle. ", 995)}, {"noise.bin", Noise(2000)}};

/// Where the packed data of an entry lie in the archive: from the end of its local header, as long as its packed size.
std::pair<size_t, size_t> DataOf(const std::string& bytes, const std::string& name)
{
    for (size_t at = bytes.find("PK\x03\x04"); at != bytes.npos; at = bytes.find("PK\x03\x04", at + 1)) {
        const size_t nameLength = NumberAt(bytes, at + 26, 2);
        if (bytes.compare(at + 30, nameLength, name) == 0)
            return {at + 30 + nameLength + NumberAt(bytes, at + 28, 2), NumberAt(bytes, at + 18, 4)};
    }
    throw std::out_of_range(name);
}

TEST(ZipArchive, ReadsStoredAesEntriesOfEitherFormAndRefusesTheirDamage)
{
    const std::string second = Crypto::Base64Decode(STORED_AES_ENTRIES).value();
    for (const std::string& bytes : {second, InFirstForm(second, STORED_AES_TEXTS)}) {
        const auto archive = ZipArchive::Open(bytes, "bundle");
        ASSERT_TRUE(archive);
        for (const auto& [name, text] : STORED_AES_TEXTS) {
            std::string failure;
            EXPECT_EQ(archive->Read(name, text.size(), &failure), text) << name << ": " << failure;
            EXPECT_FALSE(ZipArchive::Open(bytes, "wrong")->Read(name, text.size(), &failure));
            EXPECT_EQ(failure, fmt::format("entry '{}': Wrong password provided", name));
        }
    }
    // The data begin with a salt of 16 bytes and the password's check of 2, and end with the authentication code of 10.
    const auto [begin, size] = DataOf(second, "page.txt");
    std::string data = second, code = second;
    data[begin + 18 + 500] ^= 1;
    code[begin + size - 1] ^= 1;
    const std::string unauthentic
        = "entry 'page.txt': its authentication code does not match, so the password is wrong or the entry is damaged";
    const struct {
        std::string bytes, failure;
    } cases[] = {
        {data, unauthentic},
        {code, unauthentic},
        {InFirstForm(second, STORED_AES_TEXTS, 1),
            "entry 'page.txt': CRC error, so the password is wrong or the entry is damaged"},
        // Authentic data of another size than the headers say: no checksum to blame, nor the password.
        {WithSize(second, "page.txt", 996), "entry 'page.txt': Zip archive inconsistent"},
    };
    for (const auto& [bytes, expected] : cases) {
        std::string failure;
        EXPECT_FALSE(ZipArchive::Open(bytes, "bundle")->Read("page.txt", 1000, &failure));
        EXPECT_EQ(failure, expected);
    }
}

/// An entry of LONG_TEXT for each of the methods that 7-Zip packs with AES: `7zz a -tzip -pbundle -mem=<cipher>
/// -mm=<method> methods.zip <method>.txt`, with the cipher AES128 for Copy, AES192 for BZip2 and AES256 for Deflate64,
/// LZMA, PPMd and XZ.
const std::string AES_METHODS
    = "UEsDBDMAAQBjAPCjnl0AAAAAYAAAALgAAAALAAsAYnppcDE5Mi50eHQBmQcAAgBBRQIMABgN5RWzXHdSEn0BXpiCd2rJD18sNz8uFuMIlg4gRk"
      "QdxX0bAP4HGbjXimN2bMfBdQcg/em/P8AKthdyQu+wxVUuLeAY0Q15qxcTfTSdUzIv9nmQGJpz3WsXDz5Cx+sbmlBLAwQzAAEAYwDwo55dAAAA"
      "AMwAAAC4AAAACwALAGNvcHkxMjgudHh0AZkHAAIAQUUBAAA4gcYEsoaUij7cxKnzn356B2d7gZvAxHPd8AZ0/yIlrKO6nS6dh+FGgZUeS89P5n"
      "uKXgx9+CMYZFFR9UkrewdwrAzCfCn/8mfadh/KUICBTrghGC4/cNG8JydUUJ89jMEmnjs/5yUxzX2Hz8XxPkb6FdiFaM95Dk3zPa1z6SA40xm9"
      "3ZUqnY3p8XuI2FXiLPjXx/7rT/Lnh1QK0X13kTkBrYyiSCu1UJieBUk5DPLA7LtrLRRW83wVLYM7YTDJJ6MDczVLOv2esR3ym6xQSwMEMwABAG"
      "MA8KOeXQAAAABEAAAAuAAAAA0ACwBkZWZsYXRlNjQudHh0AZkHAAIAQUUDCQDGjHqqrhIo2Y7kvKewaTWCUMp7fZUcWwgfTN4YOPgfB0DZ/K2E"
      "+vgRXRlCMP1swzcntb9OjJMpgeO8kcuvOdSKDWqjWlBLAwQ/AAMAYwDwo55dAAAAAEoAAAC4AAAACAALAGx6bWEudHh0AZkHAAIAQUUDDgDaX+"
      "mxqALK45ul4AcwqI5cKd5hEIf0xbTG07ErudyBShMOz9vWTBPa1NhfBqGcLnpjfq1UKWkzhcPo1oRNd1N8KQPeDpkbgZ7qZ1BLAwQ/AAEAYwDw"
      "o55dAAAAAD0AAAC4AAAACAALAHBwbWQudHh0AZkHAAIAQUUDYgDOMNHW47suOft9QhPFkkLublVF14wiOc9VJvALfO+xBSoylTooKFjD5bKZA1"
      "iM32Am3xFgsFXdfi2DhCzrUEsDBDMAAQBjAPCjnl0AAAAAeAAAALgAAAAGAAsAeHoudHh0AZkHAAIAQUUDXwD8jNWZ6U6X5lpTajThiUnlRsCp"
      "WQVHlbVh5pMN1wHNbQqxDHJ6gNkgcDCm9klIArQQEegzkFolhiAOHWhO91gWgg7s/4yvyZjACXadiUxUtcHBLsh4ct4laG6wHFg9i9NUvDIFog"
      "uj1lE5KZCXvi5nLf7pL25jjANQSwECPwMzAAEAYwDwo55dAAAAAGAAAAC4AAAACwAvAAAAAAAAACCApIEAAAAAYnppcDE5Mi50eHQKACAAAAAA"
      "AAEAGACFy/HAnJjdAQAAAAAAAAAAAAAAAAAAAAABmQcAAgBBRQIMAFBLAQI/AzMAAQBjAPCjnl0AAAAAzAAAALgAAAALAC8AAAAAAAAAIICkgZ"
      "QAAABjb3B5MTI4LnR4dAoAIAAAAAAAAQAYAFDJ8cCcmN0BAAAAAAAAAAAAAAAAAAAAAAGZBwACAEFFAQAAUEsBAj8DMwABAGMA8KOeXQAAAABE"
      "AAAAuAAAAA0ALwAAAAAAAAAggKSBlAEAAGRlZmxhdGU2NC50eHQKACAAAAAAAAEAGACbzfHAnJjdAQAAAAAAAAAAAAAAAAAAAAABmQcAAgBBRQ"
      "MJAFBLAQI/Az8AAwBjAPCjnl0AAAAASgAAALgAAAAIAC8AAAAAAAAAIICkgQ4CAABsem1hLnR4dAoAIAAAAAAAAQAYAJvP8cCcmN0BAAAAAAAA"
      "AAAAAAAAAAAAAAGZBwACAEFFAw4AUEsBAj8DPwABAGMA8KOeXQAAAAA9AAAAuAAAAAgALwAAAAAAAAAggKSBiQIAAHBwbWQudHh0CgAgAAAAAA"
      "ABABgAgtHxwJyY3QEAAAAAAAAAAAAAAAAAAAAAAZkHAAIAQUUDYgBQSwECPwMzAAEAYwDwo55dAAAAAHgAAAC4AAAABgAvAAAAAAAAACCApIH3"
      "AgAAeHoudHh0CgAgAAAAAAABABgActPxwJyY3QEAAAAAAAAAAAAAAAAAAAAAAZkHAAIAQUUDXwBQSwUGAAAAAAYABgBnAgAAngMAAAAA";

TEST(ZipArchive, ReadsAesEntriesOfTheMethodsItHasAndNamesThoseItLacks)
{
    const std::string bytes = Crypto::Base64Decode(AES_METHODS).value();
    for (const char* name : {"copy128.txt", "bzip192.txt"}) {
        std::string failure;
        EXPECT_EQ(ZipArchive::Open(bytes, "bundle")->Read(name, 1000, &failure), LONG_TEXT) << name << ": " << failure;
        EXPECT_FALSE(ZipArchive::Open(bytes, "wrong")->Read(name, 1000, &failure));
        EXPECT_EQ(failure, fmt::format("entry '{}': Wrong password provided", name));
    }
    for (const char* name : {"deflate64.txt", "lzma.txt", "ppmd.txt", "xz.txt"}) {
        for (const char* password : {"bundle", "wrong"}) {
            std::string failure;
            EXPECT_FALSE(ZipArchive::Open(bytes, password)->Read(name, 1000, &failure));
            EXPECT_EQ(failure, fmt::format("entry '{}': Compression method not supported", name));
        }
    }
}

/// A stored entry of 7 bytes that are themselves deflated "hello". Made once with `7zz a -tzip -pbundle -mem=AES256
/// -mx0 seven.zip seven.bin`; of the second AES form, which for so short an entry carries no checksum at all.
const std::string SEVEN_BYTES_STORED
    = "UEsDBDMAAQBjAFoQn10AAAAAIwAAAAcAAAAJAAsAc2V2ZW4uYmluAZkHAAIAQUUDAABhFZnryGEcCT1+JnLQNvE9xtuTfp+aGLkjL6qS8sUEErqf"
      "YVBLAQI/AzMAAQBjAFoQn10AAAAAIwAAAAcAAAAJAC8AAAAAAAAAIICkgQAAAABzZXZlbi5iaW4KACAAAAAAAAEAGADf08EJy5jdAQAAAAAAAAAA"
      "AAAAAAAAAAABmQcAAgBBRQMAAFBLBQYAAAAAAQABAGYAAABVAAAAAAA=";

/// Zip entries whose AES field names `method` as the packing under the cipher, which the authentication code does not
/// cover.
std::string WithAesMethod(std::string bytes, uint16_t method)
{
    const std::string field("\x01\x99\x07\x00", 4);
    for (size_t at = bytes.find(field); at != bytes.npos; at = bytes.find(field, at + 1)) {
        bytes[at + 9] = static_cast<char>(method);
        bytes[at + 10] = static_cast<char>(method >> 8);
    }
    return bytes;
}

TEST(ZipArchive, RefusesAesEntriesOfAnotherSizeThanTheirHeadersSay)
{
    const std::string seven = Crypto::Base64Decode(SEVEN_BYTES_STORED).value();
    const std::string deflatedHello("\xcb\x48\xcd\xc9\xc9\x07\x00", 7);
    std::string failure;
    EXPECT_EQ(ZipArchive::Open(seven, "bundle")->Read("seven.bin", 7, &failure), deflatedHello) << failure;

    // Authentic bytes that inflate to "hello", 5 bytes where the headers say 7.
    EXPECT_FALSE(ZipArchive::Open(WithAesMethod(seven, 8), "bundle")->Read("seven.bin", 1000, &failure));
    EXPECT_EQ(failure, "entry 'seven.bin': Zip archive inconsistent");

    // Deflated, packed with BZip2 and stored, in either form, each said to be shorter or longer than its text: so
    // short that the second form carries no checksum, or long enough that it carries one of zero.
    const std::string bundle = FromHex(AES_BUNDLE_HEX), methods = Crypto::Base64Decode(AES_METHODS).value(),
                      stored = Crypto::Base64Decode(STORED_AES_ENTRIES).value();
    const struct {
        std::string bytes, name;
        uint32_t size;
    } entries[] = {{bundle, "long.txt", 184}, {InFirstForm(bundle, AES_BUNDLE_TEXTS), "long.txt", 184},
        {methods, "bzip192.txt", 184}, {methods, "copy128.txt", 184}, {stored, "page.txt", 995},
        {bundle, "short.txt", 11}};
    for (const auto& [bytes, name, size] : entries) {
        for (const uint32_t said : {0u, 1u, 2u, 3u, 10u, size - 1, size + 1}) {
            failure.clear();
            EXPECT_FALSE(ZipArchive::Open(WithSize(bytes, name, said), "bundle")->Read(name, 1000, &failure));
            EXPECT_EQ(failure, fmt::format("entry '{}': Zip archive inconsistent", name)) << said;
        }
    }
    // Entries without AES, plain or with the classic cipher, are held to their size as well.
    for (const std::string password : {"", "secret"}) {
        const std::string packed = ZipArchive::Pack({{"level.json", LONG_TEXT}}, password);
        for (const uint32_t said : {10u, 183u, 185u}) {
            failure.clear();
            EXPECT_FALSE(
                ZipArchive::Open(WithSize(packed, "level.json", said), password)->Read("level.json", 1000, &failure));
            EXPECT_EQ(failure, "entry 'level.json': Zip archive inconsistent") << password << " " << said;
        }
    }
}

} // namespace rummage
