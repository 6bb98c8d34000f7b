/*
 * Checks how JSON resources are loaded and how dates, numbers, colours and enumerations are read
 * from and written to JSON. A recurring question is whether unreadable input gives the caller's
 * fallback or throws.
 */
#include "base/JSONUtils.h"

#include "tests/support/EngineTest.h"

namespace rummage {
namespace {

using namespace JSONUtils;

// The names cover digits, single letters and several words, which the key conversion treats
// differently.
NAMED_ENUM(Sample, NONE, IN_OUT_CUBIC, GROUP_1_A, LEVEL_10, X, BOOST2X);

using Resources = EngineTest;

} // namespace

TEST_F(Resources, SharesOfOneNameMerge)
{
    // Two assets under one path are joined: arrays are appended and objects united.
    AddAsset("JSON/Sample.json", R"({"list":[1],"tree":{"a":1}})");
    AddAsset("JSON/Sample.json", R"({"list":[2],"tree":{"b":2}})");
    EXPECT_EQ(LoadResource("JSON/Sample.json").Dump(), R"({"list":[1,2],"tree":{"a":1,"b":2}})");
}

TEST_F(Resources, AreMissingOutsideTheAssetsAndThrowWhenBroken)
{
    AddAsset("JSON/Broken.json", "{");
    EXPECT_THROW(LoadResource("JSON/Broken.json"), JsonError);
    // A name without its extension is the caller's mistake and throws, while a path that leads out
    // of the assets reads as null.
    EXPECT_THROW(LoadResource("JSON/Broken"), std::invalid_argument);
    EXPECT_TRUE(LoadResource("JSON/../../../CMakePresets.json").isNull());
}

TEST(JSONUtils, Dates)
{
    const DateTime fallback(2000, 1, 1);
    EXPECT_EQ(EncodeDate(DateTime(2024, 3, 1, 10, 30, 5)), "20240301103005");
    // The default date must come back as itself and not be taken for a missing one.
    EXPECT_EQ(DecodeDate(EncodeDate({}), fallback), DateTime());
    EXPECT_EQ(DecodeDate(" 2024/03/01 10:30"), DateTime(2024, 3, 1, 10, 30));
    EXPECT_EQ(DecodeDate(20240301), DateTime(2024, 3, 1));
    // Ten digits fit no accepted form, and 20241301 has a thirteenth month.
    for (const Json& node : {Json(), Json(""), Json("2024030110"), Json("20241301")})
        EXPECT_EQ(DecodeDate(node, fallback), fallback);
    // Text that is no number gives the epoch, not the fallback; a number too large does give the
    // fallback.
    EXPECT_EQ(DecodeTimestamp("soon", fallback), DateTime::UNIX_EPOCH);
    EXPECT_EQ(DecodeTimestamp(3e11, fallback), fallback);
    EXPECT_EQ(DecodeTimeSpan(90.5).totalMilliseconds(), 90'500);
}

TEST(JSONUtils, NumbersAndColours)
{
    EXPECT_EQ(EncodeDecimal(DecodeDecimal("4.99005")), "4.99");
    EXPECT_EQ(EncodeVector2({1.23456f, 2}), "1.2346,2");
    // Too few components give the fallback, but a component that is no number throws.
    EXPECT_EQ(DecodeVector3("1,2", Vec3(9)), Vec3(9));
    EXPECT_THROW(DecodeVector2("1,x"), JsonError);
    EXPECT_EQ(DecodeColor("1, 0, 0"), Color(1, 0, 0, 1));
    EXPECT_EQ(EncodeColor32(DecodeColor32("#FF000080")), "255,0,0,128");
    // Each short digit is doubled: 1 is 0x11 or 17, and a is 0xAA or 170. A missing alpha is 255.
    EXPECT_EQ(EncodeColor32(DecodeColor32("#1a0")), "17,170,0,255");
    // One component above 255 rejects the whole colour.
    EXPECT_EQ(EncodeColor32(DecodeColor32("300,0,0", Color32(7))), "7,7,7,7");
}

TEST(JSONUtils, EveryEnumerationMemberReadsBack)
{
    const Json keys = Json::ArrayOf(EnumValues<Sample>(), EncodeEnum<Sample>);
    EXPECT_EQ(keys.Dump(), R"(["none","inOutCubic","group1A","level10","X","boost2x"])");
    for (const Sample member : EnumValues<Sample>())
        EXPECT_EQ(KeyToEnum<Sample>(EnumToKey(member)), member);
    // A number is taken as the member's position from 0, so 12 lies outside the six members and
    // gives the fallback.
    EXPECT_EQ(DecodeEnum<Sample>(2), Sample::GROUP_1_A);
    for (const Json& node : {Json(), Json(""), Json("INOUTCUBIC"), Json(12)})
        EXPECT_EQ(DecodeEnum(node, Sample::X), Sample::X);
}

} // namespace rummage
