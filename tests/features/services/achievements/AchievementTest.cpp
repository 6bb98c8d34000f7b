/*
 * Checks how achievement counts become percentages, how kinds map to their keys and back, and how
 * the saved row of connected days behaves at the limit of an int.
 */
#include "features/services/achievements/Achievement.h"
#include "features/services/achievements/AchievementsFeature.h"
#include "profile/Profile.h"
#include "profile/social/ProfileAchievements.h"
#include "tests/features/FeatureFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace rummage {
namespace {

TEST(AchievementTest, ProgressRoundsUpAndIsWholeOnlyOnceTheTargetIsReached)
{
    struct Case {
        int count, target, percent;
    };
    // 1 of 3 is 33.3 and rounds up to 34, but 199 of 200 is 99.5 and stays at 99, because 100 is
    // kept for a target reached. A target of 0 counts as reached. In the last case, count times
    // 100 would overflow an int.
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

class AchievementsManagerTest : public FeatureFixture {
protected:
    void InstallFeatures() override { InstallAchievements(scene()); }
};

TEST_F(AchievementsManagerTest, DaysConnectedInARowFromTheMostThatASaveHoldsStopAtTheLargestInt)
{
    ProfileAchievements& saved = Profile::instance().achievements();
    saved.connect.count = INT32_MAX - 1;
    saved.lastConnectIncrease = Clock::utcNow();
    // Two days in a row of one run.
    for (int day = 0; day < 2; ++day) {
        // The last increase was set to the present, so the first jump brings the count to
        // INT32_MAX and the second must leave it there.
        m_now = m_now.AddHours(25);
        Step();
    }
    EXPECT_EQ(saved.connect.count, INT32_MAX);
}

} // namespace
} // namespace rummage
