/*
 * Goes through the 300 levels that come with the game and checks the rules they are designed by.
 * Load() reads a level from the built-in set, and Plan() turns its properties into the list of
 * items a board of a given floor area would hold, without starting a level. The tests then look at
 * one level, at neighbours, or at the tutorials and the final loop together, so a change to one
 * level's data may break a rule about another.
 */
#include "base/JSONUtils.h"
#include "level/board/BoardPlan.h"
#include "level/data/LevelValidator.h"
#include "level/tutorials/TutorialProperties.h"
#include "tests/level/data/LevelDataTest.h"

#include <set>

namespace rummage {
namespace {

class BuiltInLevelsTest : public LevelDataTest {
protected:
    static LevelProperties Load(int index, LevelDifficulty difficulty = LevelDifficulty::NORMAL)
    {
        return levels().GetProperties(index, difficulty, true).value();
    }

    static BoardPlan Plan(const LevelProperties& level, float floorArea)
    {
        BoardRecipe recipe;
        // Each goal goes in as a single portion, with its whole count in the goal's own shape and
        // container.
        for (const GoalItemProperties& goal : level.goals.items)
            recipe.goals.push_back({goal.id, goal.count, {{goal.shape, goal.container, goal.count}}});
        recipe.items = level.board.items;
        return BoardPlan::Make(recipe, floorArea);
    }
};

TEST_F(BuiltInLevelsTest, AllPassTheValidatorAndUseNoItemEarly)
{
    ASSERT_EQ(levels().count(), 300);
    for (int index = 0; index < levels().count(); ++index) {
        for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>()) {
            // The index and difficulty go along so that the validator can judge a level by its
            // place in the game.
            const auto report
                = LevelValidator::Validate(Load(index, difficulty), {.index = index, .difficulty = difficulty});
            // A goal that is partly in a container takes two entries, which draws a remark.
            for (const ValidationIssue& issue : report.issues)
                EXPECT_EQ(issue.description, "Goals contain duplicate items or tags")
                    << LevelManager::GetPath(index, difficulty);
        }
    }
}

TEST_F(BuiltInLevelsTest, EveryBoardComesInTriplesAndCanBeClearedInTime)
{
    constexpr float SECONDS_PER_TAP = 0.6f;
    for (int index = 0; index < levels().count(); ++index) {
        const LevelProperties level = Load(index);
        // Less floor can change how many items are planned, so the sets of three and the time have
        // to come out right on smaller screens too.
        for (const float share : {0.7f, 0.9f, 1.f}) {
            SCOPED_TRACE(fmt::format("level {} on {} of the floor", index + 1, share));
            std::map<std::string, int> counts;
            int taps = 0;
            // The plan is grouped by container, and hidden items count as well, since they too
            // have to be tapped.
            for (const auto& [container, items] : Plan(level, share * BoardPlan::DEFAULT_AREA).items) {
                for (const PlannedItem& item : items) {
                    ++counts[item.params.id];
                    ++taps;
                }
            }
            for (const auto& [id, count] : counts)
                EXPECT_TRUE(count % 3 == 0 || ItemManager::instance().IsSpecialItem(id)) << id;
            // This asks for 1.4 * 0.6 = 0.84 seconds per item, so a board of 150 items needs more
            // than 126 seconds.
            EXPECT_GT(level.duration, 1.4f * SECONDS_PER_TAP * static_cast<float>(taps));
        }
    }
}

TEST_F(BuiltInLevelsTest, ABreatherFollowsEveryMarkedLevel)
{
    // Either the level before bears no badge or this one has complexity 0. The loop starts at 1
    // because it looks back by one.
    for (int index = 1; index < levels().count(); ++index)
        EXPECT_TRUE(Load(index - 1).badge == LevelBadge::NONE || Load(index).complexity == 0) << "level " << index + 1;
}

TEST_F(BuiltInLevelsTest, EachTutorialHasALevelToItselfThatTheLoopAvoids)
{
    std::set<int> taught;
    for (const TutorialProperties& tutorial : TutorialProperties::LoadAll()) {
        EXPECT_GE(tutorial.level(), 0) << tutorial.id;
        // insert() reports false for a level that another tutorial has taken.
        EXPECT_TRUE(taught.insert(tutorial.level()).second) << tutorial.id;
    }
    EXPECT_EQ(taught.size(), 14u);

    std::vector<int> groups;
    for (const auto& [complexity, numbers] :
        LevelCatalogue::FromJson(JSONUtils::LoadResource(LevelManager::PATH)).finalLoop) {
        groups.push_back(complexity);
        EXPECT_FALSE(numbers.empty());
        for (const int number : numbers) {
            // The loop lists levels from 1, while tutorials and Load() count from 0.
            EXPECT_FALSE(taught.contains(number - 1)) << number;
            EXPECT_EQ(Load(number - 1).complexity, complexity) << number;
        }
    }
    EXPECT_EQ(groups, std::vector({0, 1, 2, 3, 4, 5, 9}));
}

} // namespace
} // namespace rummage
