/*
 * Checks the two models that rate a player's skill from finished levels. The first adds up the
 * time of the wins in a small window of levels and picks a fixed group. The second keeps recent
 * levels and attempts, turns them into a ratio, and moves the player between the dynamic groups in
 * limited steps. Tests feed both by reporting victories and quits, or by writing records into the
 * saved profile, and read back the segment, the averages or the analytics events. The
 * constructor's small windows and intervals are what the expected numbers rest on.
 */
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/purchases/ProfilePurchases.h"
#include "segmentation/SegmentationManager.h"
#include "tests/analytics/ServicesTest.h"

namespace rummage {
namespace {

using enum SkillSegment;

class SkillTest : public ServicesTest {
protected:
    SkillTest()
    {
        // Phase 1 looks at levels 2 and 3. A total below 300 seconds gives GROUP_6, from 300
        // GROUP_5, and so on, until 700 or more gives GROUP_1.
        Tune("phase1", R"({"trackingMinimumLevel": 2, "trackingMaximumLevel": 3, "durationThresholdGroup6": 300,
            "durationThresholdGroup5": 400, "durationThresholdGroup4": 500, "durationThresholdGroup3": 600,
            "durationThresholdGroup2": 700})");
        // Phase 2 keeps three levels and four attempts. It first decides on level 30, and may move
        // a player up by two groups but down by only one.
        Tune("phase2", R"({"trackLastXLevels": 3, "trackLastXAttempts": 4, "startDetermineOnLevel": 30,
            "determineEveryXLevels": 2, "determineEveryXAttempts": 3, "fullModelWeight": 1.0,
            "simplifiedModelWeight": 0.5, "maxSkillStepUp": 2, "maxSkillStepDown": 1})");
        StartAnalytics();
    }

    // Sets only the keys in the text, so a later call can change one value and keep the rest.
    // GoogleTest's ASSERT macros need a function that returns void, which is why the check is not
    // in the constructor itself.
    static void Tune(const std::string& phase, std::string_view text)
    {
        const Json values = Json::Parse(text);
        for (const auto& [key, value] : values.members())
            ASSERT_TRUE(Config::instance().Set("segmentation.skill." + phase + "." + key, value)) << key;
    }

    static ProfileSegmentation& saved() { return profile().segmentation(); }

    // Takes the level as players count it, from 1, and reports the index, which is one less. The
    // default 60 items in 60 seconds make a rate of 1 per second.
    static void Play(int number, bool won, int items = 60, float seconds = 60)
    {
        (won ? SegmentationManager::OnLevelVictory : SegmentationManager::OnLevelQuit)({number - 1, items, seconds});
    }

    /// Plays, and answers whether the dynamic model decided afterwards.
    bool Determines(int number, bool won)
    {
        // An event left from an earlier level would otherwise be taken for a new decision.
        lines.clear();
        Play(number, won);
        return !Events("dynamicSkill").empty();
    }

    static void DetermineAtRate(float rate)
    {
        // A single record with one attempt replaces the window, so the given rate alone drives the
        // decision.
        saved().skillPhase2LevelsData = {{40, 1, rate}};
        SkillModel::DetermineSkillSegmentPhase2();
    }
};

TEST_F(SkillTest, TheWinsOfTheWindowGiveTheFirstGroup)
{
    for (const auto& [total, expected] : {std::pair(299.5f, GROUP_6), {300, GROUP_5}, {699, GROUP_2}, {700, GROUP_1}}) {
        Profile::Reset();
        // The win on level 1 lies below the window and the next play is a loss, so neither 1000
        // seconds count. For 299.5, levels 2 and 3 add 100 and 199.5.
        Play(1, true, 9, 1000);
        Play(2, false, 9, 1000);
        Play(2, true, 9, 100);
        EXPECT_EQ(saved().skillSegment, UNKNOWN);
        Play(3, true, 9, total - 100);
        EXPECT_EQ(saved().skillSegment, expected) << total;
    }
}

TEST_F(SkillTest, AGroupSetByHandRepeatsAndAPinnedOneStays)
{
    for (const SkillSegment segment : {GROUP_1, GROUP_3, GROUP_6}) {
        SkillModel::SetSkillSegment(segment, true);
        // No level has been played, yet phase 1 must arrive at the group just set.
        SkillModel::DetermineSkillSegmentPhase1();
        EXPECT_EQ(saved().skillSegment, segment);
    }
    saved().overrideSkillSegment = true;
    // Such a slow win would mean GROUP_1, and level 30 would call the second model, but the pinned
    // group withstands both.
    Play(3, true, 1, 5000);
    Play(30, true, 1, 5000);
    EXPECT_EQ(saved().skillSegment, GROUP_6);
}

TEST_F(SkillTest, RatiosComeFromTheNewestRecordsAndNoPlayTimeIsRateZero)
{
    // This rate of 100 would distort the mean, but level 9 drops out once levels 10, 11 and 12
    // fill the window.
    Play(9, true, 6000);
    Play(10, true);
    // Zero seconds count as rate 0, and the win that follows has rate 2, so level 11 adds 2 over
    // two attempts. All levels together give 7 over seven attempts.
    Play(11, false, 30, 0);
    Play(11, true, 120);
    for (int attempt = 1; attempt <= 4; ++attempt)
        Play(12, attempt == 4);

    // Seven attempts at three levels count as two each, at a mean rate of 1.
    EXPECT_FLOAT_EQ(SkillModel::GetSkillPhase2CurrentRatio(), 1.f / 2 + 0.5f);
    Tune("phase2", R"({"trackLevelsOrAttempts": 1})");
    // The last four attempts all belong to level 12, so the rate of 1 is divided by 4. The total
    // of eight below still includes the attempt at level 9.
    EXPECT_FLOAT_EQ(SkillModel::GetSkillPhase2CurrentRatio(), 1.f / 4);
    EXPECT_EQ(saved().skillPhase2AttemptsCount, 8);
}

TEST_F(SkillTest, TheModelDecidesOnItsFirstLevelAndThenPeriodically)
{
    EXPECT_FALSE(Determines(29, true));
    EXPECT_FALSE(SkillModel::CanReportSkillPhase2OnLevelEnd(28));
    // The first decision comes even on a loss. After that, level 31 is too early and level 32
    // decides only once it is won.
    EXPECT_TRUE(Determines(30, false));
    EXPECT_TRUE(SkillModel::CanReportSkillPhase2OnLevelEnd(29));
    EXPECT_FALSE(Determines(31, true));
    EXPECT_FALSE(Determines(32, false));
    EXPECT_TRUE(Determines(32, true));

    Tune("phase2", R"({"trackLevelsOrAttempts": 1})");
    // This is the sixth attempt played in the test, and the seventh decides. An interval of 0 then
    // means no decision.
    EXPECT_FALSE(Determines(33, false));
    EXPECT_TRUE(Determines(33, false));
    Tune("phase2", R"({"determineEveryXAttempts": 0})");
    EXPECT_FALSE(Determines(33, false));
}

TEST_F(SkillTest, StepsAreLimitedAndAPurchaseLocksPromotionsUntilADemotion)
{
    saved().skillSegment = GROUP_2;
    // The rate calls for group six, but two steps up from GROUP_2 end at GROUP_4_A.
    DetermineAtRate(100);
    EXPECT_EQ(saved().skillSegment, GROUP_4_A);

    profile().previousPurchases().purchases.emplace_back();
    DetermineAtRate(100);
    EXPECT_EQ(saved().skillSegment, GROUP_4_A);
    // The event still names the promotion the model wanted, and says that the segment did not
    // change.
    const Json locked = Events("dynamicSkill").back();
    EXPECT_EQ(locked["dynamicSkillAction"], "promotion");
    EXPECT_EQ(locked["newSkill"], "group6a");
    EXPECT_EQ(locked["isSkillChange"], false);

    // The step down is limited to one group, and it also lifts the lock, so the next promotion
    // goes through.
    DetermineAtRate(0);
    EXPECT_EQ(saved().skillSegment, GROUP_3_A);
    DetermineAtRate(100);
    EXPECT_EQ(saved().skillSegment, GROUP_5_A);
}

// A missing key would read as 0, and leave a level with no time or no items.
TEST_F(SkillTest, BuiltInModifiersAreMildAndHarderForEachDynamicGroup)
{
    for (int complexity = -1; complexity <= 10; ++complexity) {
        // These starting values are the limits for the first group. Each group then becomes the
        // limit for the next, which must have a larger board, no more time and less assistance.
        SkillModifiers easier{0.7f, 1.3f, 0.5f};
        for (const SkillSegment segment : {GROUP_1_A, GROUP_2_A, GROUP_3_A, GROUP_4_A, GROUP_5_A, GROUP_6_A}) {
            saved().skillSegment = segment;
            const SkillModifiers modifiers = SkillModel::GetSkillModifiers(complexity);
            EXPECT_TRUE(modifiers.boardMultiplier > easier.boardMultiplier && modifiers.boardMultiplier < 1.3f);
            EXPECT_TRUE(modifiers.timeMultiplier <= easier.timeMultiplier && modifiers.timeMultiplier > 0.8f);
            EXPECT_LT(modifiers.assist, easier.assist);
            easier = modifiers;
        }
    }
    saved().skillSegment = GROUP_6;
    EXPECT_EQ(SkillModel::GetSkillModifiers(0).timeMultiplier, 1);
}

TEST_F(SkillTest, RandomRecordsFillEachListFromTheLevelBeforeTheNextAndAveragesFoldAttemptsByLevel)
{
    // With index 2 as the next level, only 1 and 0 lie before it, so the list stays shorter than
    // its window.
    profile().progress().savedLevel = 2;
    SkillModel::GenerateRandomSkillPhase2Data();
    const auto& levels = saved().skillPhase2LevelsData;
    ASSERT_EQ(levels.size(), 2u) << "three are kept, but no level lies below the first";
    EXPECT_EQ(levels[0].level, 1);
    EXPECT_EQ(levels[1].level, 0);
    for (const Phase2LevelData& level : levels) {
        EXPECT_THAT(level.attempts, testing::AllOf(testing::Ge(1), testing::Le(4)));
        EXPECT_THAT(level.itemsPerSecond, testing::AllOf(testing::Ge(0.1f), testing::Le(2.5f)));
    }
    EXPECT_LE(saved().skillPhase2AttemptsData.size(), 4u);
    EXPECT_EQ(saved().skillPhase2AttemptsCount, static_cast<int>(saved().skillPhase2AttemptsData.size()));
    EXPECT_EQ(saved().skillPhase2AttemptsData.front().level, 1);

    // Folding adds up the rates of a level instead of averaging them: level 7 becomes two attempts
    // with 1 + 2 = 3. The averages are 3 attempts over 2 levels, and a rate of 6 / 3.
    saved().skillPhase2AttemptsData = {{7, 1.f}, {7, 2.f}, {6, 3.f}};
    const std::vector<Phase2LevelData> folded = SkillModel::attemptsDataConvertedToLevelsData();
    ASSERT_EQ(folded.size(), 2u);
    EXPECT_EQ(folded[0].level, 7) << "newest first";
    EXPECT_EQ(folded[0].attempts, 2);
    EXPECT_FLOAT_EQ(folded[0].itemsPerSecond, 3.f);
    EXPECT_FLOAT_EQ(SkillModel::skillPhase2AvgAttemptsByAttemps(), 1.5f);
    EXPECT_FLOAT_EQ(SkillModel::skillPhase2AvgItemsPerSecondByAttempts(), 2.f);

    // Five attempts over two levels are cut to 2, while the rate divides the sum of 6 by all five
    // attempts.
    saved().skillPhase2LevelsData = {{5, 3, 3.f}, {4, 2, 3.f}};
    EXPECT_EQ(SkillModel::skillPhase2AvgAttemptsByLevels(), 2) << "whole attempts";
    EXPECT_FLOAT_EQ(SkillModel::skillPhase2AvgItemsPerSecondByLevels(), 6.f / 5);
    saved().skillPhase2LevelsData.clear();
    // An empty list must give 0 and not a division by zero.
    EXPECT_EQ(SkillModel::skillPhase2AvgItemsPerSecondByLevels(), 0);
}

} // namespace
} // namespace rummage
