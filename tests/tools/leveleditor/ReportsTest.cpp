/*
 * Checks the CSV reports on levels and items, first as returned text and then as files written
 * from the editor's menu. The text is cut into lines, with the header at index 0, and rows are
 * then found by position or by their leading id. Reports A and B are read with two rows for a
 * level, normal before easy, while report D has one.
 */
#include "tests/tools/leveleditor/LevelEditorTest.h"
#include "tools/leveleditor/reports/LevelEditorItemReport.h"
#include "tools/leveleditor/reports/LevelEditorLevelReport.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Returns the pieces that end in a line break. Text after the last break is dropped, so "a\nb\n"
// gives two lines and "a\nb" gives one; empty text gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

class Reports : public LevelEditorTest { };

TEST_F(Reports, ListEveryLevelInBothVariantsWithItsSpecialElements)
{
    const auto a = Lines(LevelEditorLevelReport::ReportA());
    // A header plus two rows for each level. The normal row of index i is at 1 + 2 * i, so level
    // 230, index 229, is at 459. The size is asserted first because that row is then read without
    // a bounds check.
    ASSERT_EQ(a.size(), 1 + 2 * LevelManager::instance().count());
    EXPECT_EQ(a[0],
        "Level,Difficulty,Duration,Badge,Assist,Ease,Shape,Total Goal Items,Total Board Items,Goal Items,"
        "Board Items,Special");
    // Level 230: boxes in goals and board, a clock and a bolt.
    EXPECT_EQ(a[1 + 2 * 229],
        "230,normal,255,extreme,-15,4,,99,137,brick die new_duck diamond ring potion,blueBrick redDie pinkDuck "
        "alphabetBlock pinwheel wizardHat dinosaur aeroplane train new_car submarine sailboat submarine pinkDuck "
        "blueBrick clock lightningBolt,clock lightningBolt mysteryBox1 mysteryBox2 mysteryBox3 ");

    const auto b = Lines(LevelEditorLevelReport::ReportB());
    EXPECT_THAT(b[0], StartsWith("Level,Difficulty,Item 1,Item 1#,Item 2,Item 2#,"));
    EXPECT_THAT(b[1 + 2 * 229], StartsWith("230,normal,brick,18,die,15,"));

    // Each item appears once, in the first level that brings it in.
    const auto d = Lines(LevelEditorLevelReport::ReportD());
    EXPECT_EQ(d.size(), 1 + LevelManager::instance().count());
    std::set<std::string> seen;
    for (size_t i = 1; i < d.size(); ++i) {
        std::stringstream cells(d[i]);
        std::string cell;
        // Takes off the first cell, the level, so that the set holds item cells alone.
        std::getline(cells, cell, ',');
        while (std::getline(cells, cell, ','))
            EXPECT_TRUE(seen.insert(cell).second) << cell << " again in " << d[i];
    }
}

TEST_F(Reports, CountTheLevelsThatUseAnItemAndMeasureIt)
{
    const auto lines = Lines(LevelEditorItemReport::Report());
    EXPECT_EQ(lines[0],
        "Item,Type,Level Count,First Level,Levels,Tag Level Count,Tag Levels,Total Count,Bounding "
        "Volume,Aspect Ratio");
    // The comma in the prefix keeps out ids that merely begin with the same letters.
    const auto bolt
        = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("lightningBolt,"); });
    ASSERT_NE(bolt, lines.end());
    EXPECT_THAT(*bolt, StartsWith("lightningBolt,lightningBolt,"));
    EXPECT_GT(LevelEditorItemReport::GetBoundingVolume("book"), 0);
    EXPECT_GE(LevelEditorItemReport::GetAspectRatio("book"), 1);
    // An unknown id yields a volume of 0 instead of an exception.
    EXPECT_EQ(LevelEditorItemReport::GetBoundingVolume("noSuchItem"), 0);
}

TEST_F(Reports, AreWrittenBesideTheLevels)
{
    game.Tap("MoreButton");
    // No wait follows, so the files must be on disk by the time the tap returns.
    game.Tap("GenerateReportsButton");
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(LevelEditorFolder::Root()))
        if (entry.path().extension() == ".csv")
            written.push_back(entry.path().filename().string());
    ASSERT_EQ(written.size(), 5u);
    // Directory iteration has no fixed order; sorting makes the first and last names predictable.
    std::ranges::sort(written);
    EXPECT_THAT(written[0], StartsWith("Items_"));
    EXPECT_THAT(written[4], HasSubstr("_d.csv"));
}

} // namespace
} // namespace rummage
