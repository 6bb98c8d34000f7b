#include "features/services/achievements/Achievement.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

TEST(AchievementTest, ProgressRoundsUpAndIsWholeOnlyOnceTheTargetIsReached)
{
    struct Case {
        int count, target, percent;
    };
    constexpr Case CASES[] = {
        {0, 10, 0},
        {1, 3, 34},
        {9, 10, 90},
        {99, 100, 99},
        {199, 200, 99},
        {10, 10, 100},
        {25, 10, 100},
        {-4, 10, 0},
        {0, 0, 100},
        {2'000'000'000, 2'100'000'000, 96},
    };
    for (const Case& each : CASES)
        EXPECT_EQ(Achievement::ProgressOf(each.count, each.target), each.percent) << each.count << "/" << each.target;
}

TEST(AchievementTest, EachKindButNoneHasItsCounter)
{
    for (const auto type : {Achievement::Type::LEVELS, Achievement::Type::FAN, Achievement::Type::CONNECT})
        EXPECT_EQ(Achievement::TypeOf(Achievement::KeyOf(type)), type);
    EXPECT_EQ(Achievement::KeyOf(Achievement::Type::FREEZE_TIME), "freezeTime");
    EXPECT_EQ(Achievement::KeyOf(Achievement::Type::NONE), "");
    EXPECT_EQ(Achievement::TypeOf("shuffle"), Achievement::Type::NONE);
}

} // namespace
} // namespace rummage
