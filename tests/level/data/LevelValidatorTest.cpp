/*
 * Feeds faulty levels and items to the validators and checks the wording of the issues they
 * report. Two verdicts are compared throughout: the report's isValid, which is false for each
 * faulty level in the table, and LevelValidator::IsValid, which still accepts levels whose faults
 * don't prevent play. Further tests cover stopping early, comparison with tutorials and the easy
 * version of a level, and the rules for single items.
 */
#include "level/data/LevelValidator.h"

#include "level/data/ItemValidator.h"
#include "tests/level/data/LevelDataTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::Contains;
using testing::ElementsAre;
using LevelValidatorTest = LevelDataTest;

// Reduces issues to their descriptions, keeping the order in which they were reported, so that
// ElementsAre can check the sequence too.
std::vector<std::string> Texts(const std::vector<ValidationIssue>& issues)
{
    std::vector<std::string> texts;
    for (const ValidationIssue& issue : issues)
        texts.push_back(issue.description);
    return texts;
}

TEST_F(LevelValidatorTest, NamesEachFaultAndRefusesOnlyLevelsUnfitToPlay)
{
    struct Case {
        // Members of a level document without the outer braces. They replace or extend a document
        // whose only member is a goal of one pig, which counts as three.
        const char* members;
        const char* issue;
        // What IsValid should return. It is true for the rows whose issue is reported but
        // tolerated.
        bool isPlayable = false;
    };
    // The default goal's three pigs count in the totals: 303 cows, 1 clock and 3 pigs make 307,
    // while 303 rockets and 3 pigs just reach the limit of 306. The counts 900 and -900 cancel
    // out, so a check of the sum alone would miss them. Twice 2147483646 plus 3 gives 4294967295,
    // which a 32-bit int can't hold.
    const Case cases[] = {
        {R"("goals": [])", "Empty goals"},
        {R"("goals": [{"id":"?"},{"id":"?"},{"id":"?"},{"id":"?"},{"id":"?"},{"id":"?"},{"id":"?"}])",
            "Too many items in goals"},
        {R"("goals": [{"id": "!nothing"}])", "Undefined tag in goals: 'nothing'"},
        {R"("goals": [{"id": ""}])", "Undefined item in goals: ''"},
        {R"("goals": [{"id": "clock"}])", "Special item in goals: 'clock'"},
        {R"("goals": [{"id": "pig", "shape": 1}])", "Goal item 'pig' is assigned to an area but no shape is defined"},
        {R"("board": [{"id": "unicorn"}])", "Undefined item in board: 'unicorn'"},
        {R"("board": [{"id": "?", "count": 4}])", "Random/Tag item counts must be multiples of 3 ('?')"},
        {R"("board": [{"id": "cow", "count": 2}, {"id": "pig", "count": 4}])",
            "Item counts not multiples of 3: pig, cow"},
        {R"("board": [{"id": "cow", "count": 303}, {"id": "clock", "count": 1}])",
            "Too many items: 307 defined, maximum is 306."},
        {R"("board": [{"id": "cow", "count": 900}, {"id": "dog", "count": -900}])",
            "Board item 'dog' has a negative count"},
        {R"("board": [{"id": "cow", "count": 2147483646}, {"id": "dog", "count": 2147483646}])",
            "Too many items: 4294967295 defined, maximum is 306."},
        {R"("shape": {"id": "blob"})", "Undefined shape: 'blob'"},
        {R"("shape": {"id": "halves"}, "board": [{"id": "cow", "shape": 3}])",
            "Board item 'cow' assigned to an unsupported shape area (#3)"},
        {R"("shape": {"id": "halves"}, "board": [{"id": "cow", "container": "mysteryBox5"}])",
            "Levels with shapes may not contain mystery boxes"},
        {R"("board": [{"id": "cow", "container": "smallChest"}])", "Small chest requires key item 'chestKeyS'"},
        {R"("board": [{"id": "chestKeyS", "count": 1, "container": "smallChest"}])",
            "Small chest requires key item 'chestKeyS'"},
        {R"("board": [{"id": "chestKeyS", "count": 1}])", "Redundant small chest key"},
        {R"("board": [{"id": "clock", "count": 25}])", "25 Clock elements in level. Maximum is 21.", true},
        {R"("board": [{"id": "rocket", "count": 303}])", "Board item 'rocket' requires a higher level (200)", true},
        {R"("board": [{"id": "!fruit"}])", "Board contains tag group (deprecated)", true},
        {R"("ease": 21)", "Ease threshold larger than Super Ease", true},
    };
    for (const auto& [members, issue, isPlayable] : cases) {
        SCOPED_TRACE(members);
        Json document = Json::Parse(R"({"goals": [{"id": "pig"}]})");
        // In the format string doubled braces stand for literal ones, so the members end up
        // wrapped in a single pair.
        const auto level = LevelProperties::FromJson(document.SetAll(Json::Parse(fmt::format("{{{}}}", members))));

        const auto report = LevelValidator::Validate(level);
        EXPECT_FALSE(report.isValid);
        // Contains is used because a row may raise other issues besides the one it names.
        EXPECT_THAT(Texts(report.issues), Contains(issue));
        EXPECT_EQ(LevelValidator::IsValid(level), isPlayable);
    }
}

TEST_F(LevelValidatorTest, CanStopAtTheFirstError)
{
    const LevelProperties level = Parse(R"({"board": [{"id": "unicorn"}]})");
    // Both the absent goals and the unknown board item are reported. Goals are checked first, so
    // stopping at the first error leaves only that issue.
    EXPECT_EQ(LevelValidator::Validate(level).issues.size(), 2u);
    EXPECT_THAT(Texts(LevelValidator::Validate(level, {.breakOnError = true}).issues), ElementsAre("Empty goals"));
}

TEST_F(LevelValidatorTest, HoldsALevelAgainstTheTutorialsAndItsEasyTwin)
{
    constexpr int CLOCK_TUTORIAL = 7;
    // This is a copy, so the edits below leave the level held by the manager intact for the
    // comparison with its easy version.
    LevelProperties level = *levels().GetProperties(CLOCK_TUTORIAL, LevelDifficulty::NORMAL);
    // The swap gives rise to four of the five issues: the clock is missing, the enlarger comes too
    // early, and both IDs and special types differ from the easy level. The search result is used
    // directly, so the level must have a clock on its board.
    std::ranges::find(level.board.items, "clock", &BoardItemProperties::id)->id = "enlarger";
    level.duration += 5;

    EXPECT_THAT(Texts(LevelValidator::Validate(level, {.index = CLOCK_TUTORIAL}).issues),
        ElementsAre("Element missing from tutorial level: 'clock'", "Element appears before tutorial shown: 'enlarger'",
            "Easy/normal duration mismatch", "Easy/normal board item IDs mismatch",
            "Easy/normal special element type mismatch"));
    // The same index in another mode is not tied to the tutorials or the easy level, so the edited
    // level passes.
    EXPECT_TRUE(
        LevelValidator::Validate(level, {.mode = LevelMode::HOLIDAY_CHALLENGE, .index = CLOCK_TUTORIAL}).isValid);
}

TEST_F(LevelValidatorTest, AnItemNeedsItsArtAndOnlyANormalOneHasTags)
{
    ItemProperties item;
    item.prefab = "unicorn";
    EXPECT_THAT(Texts(ItemValidator::Validate(item)), ElementsAre("Prefab file not found", "Portrait not defined"));

    // A special item from the catalogue passes as it is, so the tag added next is the only
    // possible cause of the issue.
    item = *ItemManager::instance().GetProperties("clock");
    EXPECT_TRUE(ItemValidator::IsValid(item));
    item.tags = {"fruit"};
    EXPECT_THAT(Texts(ItemValidator::Validate(item)), ElementsAre("Special items can't have tags"));
}

} // namespace
} // namespace rummage
