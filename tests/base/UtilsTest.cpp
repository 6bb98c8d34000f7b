/*
 * Checks the general helpers: changing identifiers, rounding, weighted draws, curves, screen
 * properties, the replaceable clock, base 32 and the incomplete beta function. Many cases sit on
 * an edge, such as an empty set, a zero step or weights that are all zero.
 */
#include "base/Utils.h"

#include "base/Base32.h"
#include "base/Clock.h"
#include "base/Curves.h"
#include "base/IncompleteBetaFunction.h"
#include "engine/ui/Display.h"
#include "tests/support/EngineTest.h"

namespace rummage {

using UtilsTest = EngineTest;

TEST_F(UtilsTest, ChangesTheCaseOfIdentifiers)
{
    EXPECT_EQ(Utils::ToTitleCase("level10Chest HTMLParser"), "Level 10 Chest Html Parser");
    EXPECT_EQ(Utils::ToPascalCase("someValue in out"), "SomeValueInOut");
    // Snake case splits a number into single digits, whereas title case above keeps 10 together.
    EXPECT_EQ(Utils::ToSnakeCase("inOut10"), "in_out_1_0");
    EXPECT_EQ(Utils::NormalizedString("\tIt's_A-b c\n"), "itsabc");
    // Counts characters, not bytes, as ñ takes two bytes in UTF-8. The ellipsis comes on top of
    // the three characters, and only if something was cut.
    EXPECT_EQ(Utils::Truncate("ñandú", 3) + Utils::Truncate("ñan", 3), "ñan…ñan");
}

TEST_F(UtilsTest, RoundsHalvesToTheEvenMultiple)
{
    // 25 lies halfway between 20 and 30 and goes to 2 × 10; 35 goes to 4 × 10. A step of 0 gives
    // 0.
    EXPECT_EQ(Utils::RoundToNearest(25, 10), 20);
    EXPECT_EQ(Utils::RoundToNearest(35, 10), 40);
    EXPECT_EQ(Utils::RoundToNearest(2.5f, 1.f), 2);
    EXPECT_EQ(Utils::RoundToNearest(7, 0), 0);
}

TEST_F(UtilsTest, DrawsByWeight)
{
    const std::map<int, float> weights{{1, 0}, {2, 1}, {3, 3}};
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i)
        ++counts[Utils::GetRandomKeyByWeight(weights)];
    EXPECT_EQ(counts[1], 0);
    // Key 3 has 3 of the 4 parts of the weight, so about 3000 of 4000 draws. The tolerance of 100
    // is more than three standard deviations of about 27.
    EXPECT_NEAR(counts[3], 3000, 100);
    // With no weight at all the first element is taken, and an empty set gives the type's default
    // value.
    EXPECT_EQ(Utils::GetRandomElementByWeight(std::vector{7, 8}, [](int) { return 0; }), 7);
    EXPECT_EQ(Utils::GetRandomElement(std::set<int>()), 0);
}

TEST_F(UtilsTest, OneSeedDealsValuesOneWay)
{
    const std::map<int, char> map{{1, 'a'}, {2, 'b'}, {3, 'c'}, {4, 'd'}, {5, 'e'}};
    const auto dealt = Utils::ShuffleDictionaryValues(map, 3);
    EXPECT_NE(dealt, map);
    EXPECT_EQ(dealt, Utils::ShuffleDictionaryValues(map, 3));
    // The shuffle may only move values between keys, never lose or repeat one.
    EXPECT_TRUE(std::ranges::is_permutation(dealt | std::views::values, map | std::views::values));
}

TEST_F(UtilsTest, CurvesMeetTheirPoints)
{
    EXPECT_NEAR(Utils::CurveThroughPoints(Vec3(0), Vec3(5), Vec3(1), 0.25f, 0.25f).x, 5, 1e-5);
    // The points are the squares of 0, 1, 2 and 3, so halfway between the middle two lies 1.5² =
    // 2.25.
    EXPECT_NEAR(Utils::CatmullRom(Vec3(0), Vec3(1), Vec3(4), Vec3(9), 0.5f).x, 2.25, 1e-5);
}

TEST_F(UtilsTest, ReadsTheScreen)
{
    EXPECT_EQ(Utils::GetDeviceTypeAsString(), "PHONE");
    Display::Resize({1600, 2560});
    // At 300 dots per inch this screen measures about 10 inches across its diagonal.
    Display::hardware().dpi = 300;
    EXPECT_EQ(Utils::GetDeviceTypeAsString(), "TABLET");
    // An unknown rate of 0 falls back to 60, and 144 and 180 are also held to 60, while 90 is used
    // in full.
    for (const auto& [hertz, frames] : std::map<int, int>{{0, 60}, {90, 90}, {144, 60}, {180, 60}}) {
        Display::hardware().refreshRate = hertz;
        EXPECT_EQ(Utils::GetOptimizedTargetFrameRate(), frames) << hertz;
    }
}

TEST_F(UtilsTest, TheClockIsTheDevicesOnceItsSourceIsGone)
{
    Tracked source;
    Clock::Install(
        source, [] { return DateTime(2030, 1, 1); }, [] { return true; });
    EXPECT_EQ(Clock::now().year(), 2030);
    // The installed clock lasts as long as its owner; after that the device's time is used and the
    // clock is no longer ready.
    source.EndLife();
    EXPECT_EQ(Clock::utcNow(), DateTime::UtcNow());
    EXPECT_FALSE(Clock::isReady());
}

TEST(Base32, NumbersAndBytes)
{
    EXPECT_EQ(Base32::Normalized("0OIlZ"), "11z");
    EXPECT_EQ(Base32::FromBase10(0) + " " + Base32::FromBase10(32), "0 10");
    // Thirteen digits of five bits already make 65 bits, so the three digits in front do not
    // affect the number.
    EXPECT_EQ(Base32::ToBase10("abc123456789abcd"), Base32::ToBase10("123456789abcd"));
    EXPECT_THROW(Base32::ToBase10("u"), std::invalid_argument);

    // Six bytes are 48 bits and need ten digits, which "=" fills up to sixteen.
    EXPECT_EQ(Base32::FromBytes("foobar"), "csqpyrk1e8======");
    EXPECT_EQ(Base32::ToBytes("csqpyrk1e8======"), "foobar");
    // Four bytes are padded in front to five, so a zero byte comes back first. The explicit length
    // keeps the string from ending at it.
    EXPECT_EQ(Base32::ToBytes(Base32::FromBytes("abcd", true)), std::string("\0abcd", 5));
}

TEST(IncompleteBetaFunction, MatchesKnownValues)
{
    using IncompleteBetaFunction::Calculate;
    EXPECT_EQ(Calculate(2, 5, 0), 0);
    EXPECT_EQ(Calculate(2, 5, 1), 1);
    // The exact value is 0.3; the test pins the slightly lower result of the approximation.
    EXPECT_NEAR(Calculate(1, 1, 0.3), 0.2999965, 1e-7);
    EXPECT_NEAR(Calculate(2, 5, 0.2), 0.34464, 1e-7);
    // Follows from the symmetry of the function: swapping 2 and 5 and taking 1 - 0.2 gives one
    // minus the value above.
    EXPECT_NEAR(Calculate(5, 2, 0.8), 1 - 0.34464, 1e-7);
    EXPECT_THROW(Calculate(1, 1, 1.01), std::out_of_range);
}

} // namespace rummage
