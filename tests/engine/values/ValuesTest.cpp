/*
 * Checks the value helpers that the rest of the engine builds on: enums with names, text
 * formatting, exact decimals, arithmetic without undefined results, UTF-8 strings and repeatable
 * random numbers. Nearly all of it is plain input against expected output. The last test differs:
 * it draws from the shared generator, whose state lives as long as a run, and so it needs the
 * engine fixture to restart.
 */
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "engine/values/Hash.h"
#include "engine/values/Random.h"
#include "engine/values/Strings.h"
#include "tests/support/EngineTest.h"

#include <climits>

namespace rummage {
namespace {

// COMMON gets 0 and EPIC 6. The comment, the given values and the trailing comma must not add or
// shift a member in the list that EnumValues returns.
NAMED_ENUM(Rarity, UNKNOWN = -1, COMMON, // A comment, with a comma.
    RARE = 5, EPIC, );

struct Chest {
    NESTED_ENUM(State, CLOSED, OPEN);
};

} // namespace

TEST(Enum, KnowsItsMembersAtRunTime)
{
    EXPECT_EQ(EnumValues<Rarity>(), (std::vector{Rarity::UNKNOWN, Rarity::COMMON, Rarity::RARE, Rarity::EPIC}));
    EXPECT_EQ(EnumName(Rarity::EPIC), "EPIC");
    // 3 falls in the gap between COMMON and RARE, so the number itself serves as the name.
    EXPECT_EQ(EnumName(static_cast<Rarity>(3)), "3");
    EXPECT_EQ(ParseEnum<Chest::State>("open"), Chest::State::OPEN);
    EXPECT_FALSE(ParseEnum<Rarity>("OPEN"));
}

TEST(Format, FillsPlaceholders)
{
    // D2 pads the digits and not the sign, so -7 gives -07. Doubled braces stand for one brace,
    // which leaves {2} in the middle as the placeholder.
    EXPECT_EQ(Format("{1}{0:D2} {{{2}}}", -7, "x", Rarity::RARE), "x-07 {RARE}");
    EXPECT_EQ(Format("{0:n0} {1:N2} {2:x2} {2:00}", -1234567, 1234.5, 9), "-1,234,567 1,234.50 09 09");
    // -0.01 rounds to zero at one decimal and must then lose its minus sign.
    EXPECT_EQ(Format("{0} {0:0.00} {0:0.##} {1:0.##} {2:0.0}", 0.1f, 100.0, -0.01), "0.1 0.10 0.1 100 0.0");
    EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm}", DateTime(2026, 3, 1, 9)), "2026-03-01 09:00");
    // What is no valid placeholder, or has no argument, stays as written. The inserted "{0}" is
    // not scanned again, or the text of an argument could pull in other arguments.
    EXPECT_EQ(Format("{1} {x} {-1} {0} {", "{0}"), "{1} {x} {-1} {0} {");
}

TEST(Decimal, IsExactAndRoundsHalvesToEven)
{
    const auto money = [](const char* text) { return Decimal::Parse(text).value(); };
    EXPECT_EQ((money("0.1") + money(".2")).ToString(), "0.3");
    EXPECT_EQ((money(" -1,000.50 ") * 2).ToString(), "-2001");
    // 0.125 lies halfway between 0.12 and 0.13 and goes to the even 2; -0.135 goes to the even 4,
    // away from zero. Always rounding halves up or down would miss one of the two.
    EXPECT_EQ(money("0.125").Round(2), money("0.12"));
    EXPECT_EQ(money("-0.135").Round(2), money("-0.14"));
    EXPECT_EQ(Decimal(2) / 3, money("0.666667"));
    EXPECT_EQ(Decimal().ToString(), "0");
    for (const char* text : {"", ".", "-", "1e3", "1.2.3", "99999999999999999999"})
        EXPECT_FALSE(Decimal::Parse(text)) << text;
}

TEST(Checked, IsDefinedForEveryInput)
{
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // Casting a float outside the range of int, or NaN, is undefined in C++; these calls clamp the
    // one and turn the other into 0.
    EXPECT_EQ(FloorToInt(-1e30), INT_MIN);
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(Divide(1.f, 0), 0);
    // The true quotient, 2147483648, does not fit an int, and the plain division would be
    // undefined.
    EXPECT_EQ(Divide(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(Remainder(5, 0), 0);
    EXPECT_EQ(Wrap(-1, 3), 2);
    const std::vector list{1, 2};
    EXPECT_THROW(At(list, -1), std::out_of_range);
    EXPECT_EQ(AtClamped(list, 9), 2);
    int count = INT_MAX - 1;
    CountOne(count);
    // The first call reaches INT_MAX and the second has to stay there instead of overflowing.
    CountOne(count);
    EXPECT_EQ(count, INT_MAX);
}

TEST(Strings, WorkOnCharactersNotBytes)
{
    EXPECT_EQ(ToUpper("año"), "AÑO");
    EXPECT_EQ(Utf8::Left("ñ😀x", 2), "ñ😀");
    EXPECT_EQ(UrlEncode("a ñ&"), "a%20%C3%B1%26");
    // "%zz" and the first "%2" are not followed by two hex digits, so they stay as text, while the
    // "%26" right behind still decodes to &.
    EXPECT_EQ(UrlDecode("a+%C3%B1%zz%2%26"), "a ñ%zz%2&");
}

TEST(Strings, LegibleShowsAnyBytesAsOneShortLineOfText)
{
    const std::string longPath = "/home/ana/" + std::string(4'600, 'a') + "/partidas";
    // A limit of 48 leaves 45 characters beside the dots, 22 in front and 23 behind. For
    // `longPath` that is 10 + 12 and 14 + 9. An escape takes four, so 22 places hold "/home/ana/"
    // and three escapes, 23 hold five, and the line comes out shorter than the limit.
    const struct {
        std::string bytes;
        size_t most;
        std::string shown;
    } cases[] = {
        {"/home/ana/.local/share/rummage", 48, "/home/ana/.local/share/rummage"},
        {"/home/ana/partidas/año 😀", 48, "/home/ana/partidas/año 😀"},
        {"", 48, ""},
        // Not UTF-8: Latin-1, a lone continuation byte, a cut sequence, an overlong slash and a surrogate.
        {"/home/ana/a\xF1o", 48, "/home/ana/a\\xF1o"},
        {"/x/\x80/\xE2\x82/\xC0\xAF/\xED\xA0\x80", 48, "/x/\\x80/\\xE2\\x82/\\xC0\\xAF/\\xED\\xA0\\x80"},
        {"a\xEF\xBF\xBD", 48, "a\xEF\xBF\xBD"},
        // A control character would break the line or be drawn as nothing.
        {"/tmp/a\nb\tc\x7F", 48, "/tmp/a\\x0Ab\\x09c\\x7F"},
        // Long: both ends stay, the middle is left out, and the whole is `most` characters long.
        {longPath, 48, "/home/ana/" + std::string(12, 'a') + "..." + std::string(14, 'a') + "/partidas"},
        {longPath, std::string_view::npos, longPath},
        {std::string(48, 'b'), 48, std::string(48, 'b')},
        {std::string(49, 'b'), 48, std::string(22, 'b') + "..." + std::string(23, 'b')},
        // An escape is never cut, and counts as wide as it is shown, so a folder named in another encoding is cut too.
        {"/home/ana/" + std::string(60, '\xE9'), 48, "/home/ana/\\xE9\\xE9\\xE9...\\xE9\\xE9\\xE9\\xE9\\xE9"},
        {std::string(30, '\xFF'), 16, "\\xFF...\\xFF"},
        {std::string(20, 'x') + "ñ" + std::string(20, 'y'), 9, "xxx...yyy"},
        {"añ" + std::string(20, 'y') + "ño", 9, "añy...yño"},
    };
    for (const auto& [bytes, most, shown] : cases) {
        SCOPED_TRACE(bytes.substr(0, 60));
        EXPECT_EQ(Legible(bytes, most), shown);
    }
}

// Saved seeds and hashes must mean the same in every later version.
TEST(Random, SequencesAndHashesNeverChange)
{
    EXPECT_EQ(Random(0).NextBits(), 0xE220A8397B1DCDAF);
    // Only the low 32 bits of the hash are compared here.
    EXPECT_EQ(static_cast<uint32_t>(StableHash("a")), 0xE40C292C);
}

using SharedRandom = EngineTest;

TEST_F(SharedRandom, RepeatsFromAStateAndInANewRun)
{
    // The first draw of the run. `state` is taken right after it, so when the new run below has
    // made the same draw, both generators stand at the same point and must agree on the next bits.
    const std::string first = Random::shared().NewGuid();
    const uint64_t state = Random::shared().state();
    std::set<int> draws;
    // The upper bound of Range is exclusive: 2 must never turn up.
    for (int i = 0; i < 100; ++i)
        draws.insert(Random::shared().Range(-1, 2));
    EXPECT_EQ(draws, (std::set{-1, 0, 1}));

    Restart();
    EXPECT_EQ(Random::shared().NewGuid(), first);
    Random restored;
    restored.setState(state);
    EXPECT_EQ(restored.NextBits(), Random::shared().NextBits());
}

} // namespace rummage
