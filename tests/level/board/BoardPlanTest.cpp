/*
 * Checks which items a recipe puts on a board, how many of each and where, without dropping any of
 * them. Plan turns a recipe and a floor size into a BoardPlan, and Tally reduces that to counts by
 * id, which the tests compare. The fixture is needed all the same, since the plan draws on the
 * item catalogue, the configuration and the hooks by which features add items.
 */
#include "level/board/BoardHooks.h"
#include "tests/level/board/BoardFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Counts = std::map<std::string, int>;
using enum ItemContainer;

const std::string APPLE = "new_apple", BANANA = "new_banana", GRAPE = "new_grape";

BoardGoal Goal(std::string id, int total)
{
    return {std::move(id), total, {{.count = total}}};
}

// Counts items over all containers, boxed or loose. With no placement given, each item is compared
// with its own placement and so always counts.
Counts Tally(const BoardPlan& plan, std::optional<ItemPlacement> placement = {})
{
    Counts counts;
    for (const auto& [container, items] : plan.items) {
        for (const PlannedItem& item : items) {
            if (item.placement == placement.value_or(item.placement))
                ++counts[item.params.id];
        }
    }
    return counts;
}

BoardPlan Plan(const BoardRecipe& recipe, float areaFactor = 1)
{
    return BoardPlan::Make(recipe, BoardPlan::DEFAULT_AREA * areaFactor);
}

using BoardPlanTest = BoardFixture;

TEST_F(BoardPlanTest, CountsFollowBoardSizeDifficultyAndCeiling)
{
    // Goals, specials such as the clock and boxed entries keep their numbers; plain entries are
    // scaled and rounded up to triples. With 7 and 7 at 0.5, the first 3.5 becomes 6, and the 2.5
    // given too much is taken from the second, leaving 1, which becomes 3. Under a ceiling of 30,
    // 6 goal items leave 24 for 60 plain ones, so each 30 becomes 12. Seven extra items round up
    // to three triples, dealt in turn: two to the apples, one to the bananas.
    const struct {
        const char* name;
        BoardRecipe recipe;
        float areaFactor;
        int ceiling;
        Counts expected;
    } cases[] = {
        {"half the floor", {{Goal(GRAPE, 6)}, {{APPLE, 12}, {"clock", 2}}}, 0.5f, 300,
            {{GRAPE, 6}, {APPLE, 6}, {"clock", 2}}},
        {"twice the floor", {{}, {{APPLE, 12}}}, 2, 300, {{APPLE, 12}}},
        {"a ceiling above what the board holds", {{}, {{APPLE, 12}, {BANANA, 12}}, 1000}, 1, 99999,
            {{APPLE, 153}, {BANANA, 153}}},
        {"rounding carries over", {{}, {{APPLE, 7}, {BANANA, 7}}, 0.5f}, 1, 300, {{APPLE, 6}, {BANANA, 3}}},
        {"ceiling", {{Goal(GRAPE, 6)}, {{APPLE, 30}, {BANANA, 30}}}, 1, 30, {{GRAPE, 6}, {APPLE, 12}, {BANANA, 12}}},
        {"no room", {{Goal(GRAPE, 6)}, {{APPLE, 30}}}, 1, 0, {{GRAPE, 6}, {APPLE, 3}}},
        {"no room and nothing plain", {{Goal(GRAPE, 6)}, {{"clock", 1}}}, 1, 0, {{GRAPE, 6}, {"clock", 1}}},
        {"extra triples", {.items = {{APPLE}, {BANANA}}, .extraItems = 7}, 1, 300, {{APPLE, 9}, {BANANA, 6}}},
        {"boxed counts stand", {{}, {{APPLE, 8, MYSTERY_BOX_2}}, 0.1f}, 1, 300, {{APPLE, 9}}},
    };
    for (const auto& test : cases) {
        Configure("game.maxGeneratedItems", test.ceiling);
        EXPECT_EQ(Tally(Plan(test.recipe, test.areaFactor)), test.expected) << test.name;
    }
}

TEST_F(BoardPlanTest, ARunawayCarryStillGivesOneItemAnEntry)
{
    // A ceiling of zero leaves no room for plain items, and rounding debts pile up over 150
    // entries; even so, no entry may vanish.
    Configure("game.maxGeneratedItems", 0);
    EXPECT_EQ(Tally(Plan({{Goal(GRAPE, 3)}, std::vector<BoardItemProperties>(150, {APPLE})}))[APPLE], 150);
}

TEST_F(BoardPlanTest, EveryKindComesInTriplesWhateverIsDrawn)
{
    // The rounds vary the scale from 0.3 to 2.29 and the extra items from 0 to 8. Drawn kinds may
    // coincide with the goal or the boxed bananas, so the triple has to hold for the sum of a
    // kind, not for each entry.
    for (int round = 0; round < 200; ++round) {
        const BoardRecipe recipe{{Goal(APPLE, 9)},
            {{"?", 2}, {"?", 20}, {"!fruit", 7}, {BANANA, 4, SMALL_CHEST}, {GRAPE, 11}}, 0.3f + round / 100.f, 0, 0,
            round % 9};
        for (const auto& [id, count] : Tally(Plan(recipe, 0.8f))) {
            ASSERT_TRUE(ItemManager::instance().GetProperties(id)) << id;
            ASSERT_EQ(count % 3, 0) << id;
        }
    }
}

TEST_F(BoardPlanTest, TheAssistPlacesGoalAndSpecialItems)
{
    // Split between loose and boxed batches, this goal gets no assisted placement in either
    // direction.
    const BoardGoal partlyBoxed{GRAPE, 6, {{1, NONE, 3}, {2, MYSTERY_BOX_1, 3}}};
    BoardRecipe recipe{{Goal(APPLE, 6), Goal(BANANA, 3), partlyBoxed}, {{"clock", 2}, {"enlarger", 1}}};
    EXPECT_EQ(Tally(Plan(recipe), ItemPlacement::TOP), Counts());
    recipe.assistFactor = 0.15f;
    EXPECT_EQ(Tally(Plan(recipe), ItemPlacement::TOP), (Counts{{APPLE, 2}, {BANANA, 1}, {"clock", 1}}));
    // A negative factor works the other way and sends the goal items to the bottom.
    recipe.assistFactor = -1;
    EXPECT_EQ(
        Tally(Plan(recipe), ItemPlacement::BOTTOM), (Counts{{APPLE, 6}, {BANANA, 3}, {"clock", 1}, {"enlarger", 1}}));
}

TEST_F(BoardPlanTest, FeaturesAddItemsInTheBoardsOrder)
{
    // Filled in the opposite order to the one expected in the plan, so that the order of filling
    // cannot pass for the board's own.
    BoardHooks::itemProviders.Fill("warmUpChallenge", [](BoardItemRequest& request) { request.Add("clock", 1); });
    BoardHooks::itemProviders.Fill(
        "pearlChallenge", [](BoardItemRequest& request) { request.Add("enlarger", request.badge); });

    const BoardPlan plan = Plan({.badge = 2});
    EXPECT_EQ(Tally(plan), (Counts{{"enlarger", 2}, {"clock", 1}}));
    EXPECT_EQ(plan.items.at(NONE).back().params.id, "clock");
    EXPECT_EQ(Tally(Plan({.badge = 2, .isHolidayChallenge = true})), (Counts{{"clock", 1}}));
}

} // namespace
} // namespace rummage
