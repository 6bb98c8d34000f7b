/*
 * Round-trips level documents through JSON, compares levels, and checks which override's
 * multipliers a player gets. The tests build a level from JSON text and either write it back or
 * hand its override list to a SegmentationOverrides. The chosen override depends on segments kept
 * in the shared profile, so they are set before Load runs.
 */
#include "profile/core/ProfileSegmentation.h"
#include "tests/level/data/LevelDataTest.h"

namespace rummage {
namespace {

using LevelPropertiesTest = LevelDataTest;

TEST_F(LevelPropertiesTest, WritesBackWhatItReadInTheFilesOrder)
{
    const Json document = Json::Parse(R"({
        "duration": 90.5, "badge": "extreme", "assist": -15, "ease": 3, "superEase": 5, "complexity": 9,
        "shape": {"id": "heart"},
        "segmentationOverrides": [{"platform": "ios", "source": "roi", "skill": "group2A", "time": 1.5, "board": 0.8}],
        "goals": [{"id": "pig", "count": 6, "container": "smallChest", "shape": 1}],
        "board": [{"id": "!fruit", "count": 0, "container": "mysteryBox3"}]})");
    // Comparing dumped text instead of Json values makes a difference in member order fail as
    // well.
    EXPECT_EQ(LevelProperties::FromJson(document).Serialize().Dump(), document.Dump());
}

TEST_F(LevelPropertiesTest, FillsInDefaultsAndLeavesOutWhatChangesNothing)
{
    const LevelProperties level = Parse(R"({"badge": "silly", "shape": {}, "segmentationOverrides": [{"source": "roi"}],
        "goals": [{"id": "pig", "container": "bag"}]})");
    // The unknown badge falls back to none and the unknown container is dropped. The empty shape
    // and the override without a multiplier are not written, and the missing count becomes 3.
    EXPECT_EQ(level.Serialize(), Json::Parse(R"({"duration": 0, "badge": "none", "assist": 0, "ease": 10,
        "superEase": 20, "complexity": 0, "goals": [{"id": "pig", "count": 3}], "board": []})"));
    EXPECT_TRUE(level == Parse(R"({"goals": [{"id": "pig"}]})"));
    EXPECT_THROW(Parse("[]"), JsonError);
}

TEST_F(LevelPropertiesTest, OrderCountsOnTheBoardButNotAmongGoals)
{
    EXPECT_TRUE(Parse(R"({"goals": [{"id": "a"}, {"id": "b"}]})") == Parse(R"({"goals": [{"id": "b"}, {"id": "a"}]})"));

    const LevelProperties one = Parse(R"({"board": [{"id": "a"}, {"id": "b"}]})");
    const LevelProperties other = Parse(R"({"board": [{"id": "b"}, {"id": "a"}]})");
    EXPECT_FALSE(one == other);
    // SameIDs ignores the order that makes the two boards unequal.
    EXPECT_TRUE(BoardProperties::SameIDs(one.board, other.board));
}

TEST_F(LevelPropertiesTest, TheFirstOverrideForThisPlayerWins)
{
    const LevelProperties level = Parse(R"({"segmentationOverrides": [{"skill": "group2A", "goals": 0.5},
        {"source": "roi", "time": 1.5}, {"platform": "ios", "time": 0.5}, {"time": 0.8, "board": 2}]})");
    SegmentationOverrides overrides;
    const auto multipliers = [&](const LevelProperties& of) {
        overrides.Load(of.segmentationOverrides);
        return std::tuple(overrides.levelTimeMultiplier, overrides.goalItemsMultiplier, overrides.boardItemsMultiplier);
    };

    profile().segmentation().skillSegment = SkillSegment::GROUP_2;
    // The group2A, roi and ios entries don't match this player, so the last entry applies.
    EXPECT_EQ(multipliers(level), std::tuple(0.8f, 1.f, 2.f));
    profile().segmentation().sourceSegment = SourceSegment::ROI;
    // Matching entries are not merged: the board multiplier stays 1, although the last entry would
    // set it to 2.
    EXPECT_EQ(multipliers(level), std::tuple(1.5f, 1.f, 1.f));
    // The same object is loaded again, so Load has to reset the multipliers left by the previous
    // level.
    EXPECT_EQ(multipliers({}), std::tuple(1.f, 1.f, 1.f));
}

TEST_F(LevelPropertiesTest, AWrittenLevelKeepsAnOverrideThatOnlyShieldsItsSegment)
{
    const LevelProperties level = Parse(R"({"segmentationOverrides": [{"source": "roi"}, {"time": 0.8}]})");
    const LevelProperties written = LevelProperties::FromJson(level.Serialize());
    profile().segmentation().sourceSegment = SourceSegment::ROI;
    SegmentationOverrides overrides;
    overrides.Load(written.segmentationOverrides);
    // The roi entry has no multiplier, yet it stops an ROI player from reaching the 0.8 behind it.
    // Were it dropped on writing, this would be 0.8.
    EXPECT_EQ(overrides.levelTimeMultiplier, 1);
    EXPECT_TRUE(written == level);
}

} // namespace
} // namespace rummage
