/*
 * Checks the gifts for reaching certain levels: how the properties are read from their file, which
 * level is due a gift, and which levels count as patterned or special. The properties and the
 * number checks are tested on their own, while the popup is tested in a live level.
 */
#include "features/events/challenges/milestones/LevelMilestones.h"
#include "tests/features/events/challenges/ChallengeFixture.h"

namespace rummage {
namespace {

using Type = Reward::Type;

class LevelMilestonesTest : public ChallengeFixture {
protected:
    static LevelMilestonesManager& milestones() { return LevelMilestonesManager::instance(); }
    // The save holds the level before the one reached, hence the minus one.
    static void ReachLevel(int level) { progress().savedLevel = level - 1; }
};

TEST(LevelMilestonesProperties, ASpecificCoinGiftIsExactlyTheFilesAndALaterEntryWins)
{
    Config::instance().Load();
    // A multiplier of 2 tells the two kinds of reward apart: the loop's single magnet becomes 2,
    // while the specific gift of 7 coins stays 7.
    Config::instance().SetRawEntry("game.rewardMultiplier", 2);
    const LevelMilestonesProperties properties(Json::Parse(R"({
        "loopMilestones": {"everyXLevels": 50, "rewards": [{"type": "magnet", "amount": 1, "weight": 1}]},
        "specificMilestones": [{"level": 7, "reward": {"type": "coin", "amount": 7}},
            {"level": 9, "reward": {"type": "undo", "amount": 1}}, {"level": 9, "reward": {"type": "shuffle", "amount": 1}}]
    })"));
    EXPECT_EQ(properties.everyXLevels, 50);
    EXPECT_EQ(properties.loopRewards, (std::vector{Reward(Type::MAGNET, 2, 1)}));
    EXPECT_EQ(properties.specificMilestones.at(7), Reward(Type::COIN, 7));
    // Level 9 is listed twice, and the shuffle of the later entry replaces the undo.
    EXPECT_EQ(properties.specificMilestones.at(9).type, Type::SHUFFLE);
    EXPECT_EQ(LevelMilestonesProperties(Json()).everyXLevels, 0) << "a missing file has no milestones";
}

TEST_F(LevelMilestonesTest, TheLoopWinsOverASpecificLevelAndEachLevelGivesOnce)
{
    ASSERT_EQ(milestones().properties().everyXLevels, 50);
    const struct {
        int level;
        // 100 and 150 are multiples of 50, 10 has its own entry, and 120 and 11 have neither.
        // Going from 150 down to 10 also shows that a gift does not require a level above the last
        // one gifted.
        bool isDue;
        bool isLoop;
    } cases[] = {{100, true, true}, {120, false, false}, {150, true, true}, {10, true, false}, {11, false, false}};
    for (const auto& c : cases) {
        ReachLevel(c.level);
        EXPECT_EQ(milestones().IsGoingToShowPopup(), c.isDue) << c.level;
        EXPECT_EQ(milestones().IsLoopMilestoneLevel(), c.isLoop) << c.level;
        EXPECT_EQ(milestones().HandlePopup(), c.isDue) << c.level;
        EXPECT_FALSE(milestones().HandlePopup()) << c.level << " once";
    }
    ReachLevel(10);
    EXPECT_EQ(milestones().GetCurrentReward(), Reward(Type::COIN, 50));
    Relaunch();
    // Level 11 gave nothing, so the last gifted level is still 10. It comes back from the save,
    // and the gift is not offered again.
    EXPECT_EQ(progress().lastLevelMilestoneGifted, 10);
    EXPECT_FALSE(milestones().IsGoingToShowPopup());
}

TEST(LevelMilestonesPictures, PatternAndSpecialLevels)
{
    // Repeated digits such as 111 and 55 make a pattern, and digits that rise or fall by one, such
    // as 4567 and 321, make a special level. The single digit 5 counts as both, while 135 rises by
    // two and is neither.
    const struct {
        int level;
        bool pattern;
        bool special;
    } cases[] = {{111, true, false}, {123, false, true}, {321, false, true}, {5, true, true}, {120, false, false},
        {55, true, false}, {4567, false, true}, {135, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelMilestonesManager::IsPatternMilestoneLevel(c.level), c.pattern) << c.level;
        EXPECT_EQ(LevelMilestonesManager::IsSpecialMilestoneLevel(c.level), c.special) << c.level;
    }
}

} // namespace
} // namespace rummage
