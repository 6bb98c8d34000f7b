/*
 * Feeds JSON text to PictureEventProperties and checks what the parsed settings hold, with no
 * level or manager running. Difficulty steps and item weights come from remote text that may be
 * absent or malformed, so most inputs are bad ones, and the expected result is a known fallback
 * instead of an error. The event's own details are held to a stricter rule: too long a price list
 * throws.
 */
#include "engine/values/Json.h"
#include "features/events/pictures/picture/PictureEventProperties.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Step = PictureEventProperties::DifficultyStep;

// Reads through at(), which throws for an absent milestone, so callers check that the key exists
// first. The levels keep the order in which the steps were stored.
std::vector<int> Levels(const PictureEventProperties& properties, int milestone)
{
    std::vector<int> levels;
    for (const Step& step : properties.difficultySteps.at(milestone))
        levels.push_back(step.difficultyLevel);
    return levels;
}

TEST(PictureEventData, DifficultyStepsComeFromConfigurationOrElseTheDetails)
{
    PictureEventProperties properties;
    // Milestone 4 appears nowhere in the list below, so a result under 4 can only be the details'
    // steps, one under 2 the configured list and one under 1 the default step.
    properties.defaultDifficultyStepsJson = R"([{"milestone": 4, "difficultyLevel": 2, "minHours": 0, "maxHours": 9}])";
    const std::string list = R"([{"milestone": 2, "difficultyLevel": 1, "minHours": 0, "maxHours": 24},
        {"milestone": 2, "difficultyLevel": 4, "minHours": 25, "maxHours": 72},
        {"milestone": 0, "difficultyLevel": 3}, {"milestone": 3, "difficultyLevel": 5}, {"milestone": 3}])";
    const struct {
        std::string text;
        int milestone;
        std::vector<int> levels;
    } cases[] = {
        {list, 2, {1, 4}},                                       // a bare list; the bad elements are skipped
        {R"({"difficultySteps": )" + list + "}", 2, {1, 4}},     // the same under its member
        {"", 4, {2}},                                            // nothing configured: the details' steps
        {"5", 4, {2}},                                           // no list: the details' steps
        {R"({"difficultySteps": 7})", 4, {2}},                   // a member that is no list: the same
        {"{", 4, {2}},                                           // no JSON at all
        {"{}", 1, {3}},                                          // an object without the member: the one default step
        {R"([{"milestone": 0, "difficultyLevel": 2}])", 1, {3}}, // every element skipped: the same
    };
    for (const auto& [text, milestone, levels] : cases) {
        // One object serves all the cases, so each load must also drop what the one before it
        // stored. After the list's milestone 2, the empty text must leave milestone 4 alone, which
        // the size of 1 proves.
        properties.LoadDifficultyStepsFromConfig(text);
        ASSERT_TRUE(properties.difficultySteps.contains(milestone)) << text;
        EXPECT_EQ(Levels(properties, milestone), levels) << text;
        EXPECT_EQ(properties.difficultySteps.size(), 1u) << text;
    }
}

TEST(PictureEventData, DetailsFillTheirArraysAndRefuseTooManyPrices)
{
    PictureEventProperties properties;
    properties.DeserializeDetails(Json::Parse(R"({"stepsPrices": [0, 10, 20], "progressGoalItems": [5],
        "itemsInLevelWeights": [0, 1], "itemsInLevelWeightsAfterDone": [0, 1, 2, 3],
        "eventsTime": [{"startTime": "2026-12-15 00:00", "endTime": "20261229", "eventId": 3}]})"));
    EXPECT_EQ(properties.currencyPricePerStep[2], 20);
    // The list gave three prices, yet index 21 can be read and is 0: places the list does not
    // reach cost nothing.
    EXPECT_EQ(properties.currencyPricePerStep[21], 0);
    EXPECT_EQ(properties.itemsInLevelWeightsAfterDone.size(), 4u);
    ASSERT_EQ(properties.eventsTimeSchedule.size(), 1u);
    EXPECT_EQ(properties.eventsTimeSchedule[0].startTime, DateTime(2026, 12, 15));
    EXPECT_EQ(properties.eventsTimeSchedule[0].endTime, DateTime(2026, 12, 29));
    EXPECT_EQ(properties.eventsTimeSchedule[0].visualEventId, 3);
    // Without steps of its own the details give the one default step.
    EXPECT_EQ(Levels(properties, 1), std::vector<int>{3});

    Json tooMany = Json::Object({{"stepsPrices", Json::Array()}});
    for (int i = 0; i < 23; ++i)
        tooMany.Edit("stepsPrices").Add(10);
    EXPECT_THROW(properties.DeserializeDetails(tooMany), JsonError);
}

TEST(PictureEventData, RemoteDistributionReplacesEveryDifficultyUnlessItDoesNotParse)
{
    PictureEventProperties properties;
    properties.LoadSegmentedItemsWeightsFromConfig("not json");
    EXPECT_EQ(properties.segmentedItemsInLevelWeights.at(4).size(), 9u);
    // A text that parses replaces the whole table. Only difficulty 4, named "easy", gets weights;
    // the others keep their keys, so at() still works, but lose their old weights.
    properties.LoadSegmentedItemsWeightsFromConfig(R"({"easy": [0, 1]})");
    EXPECT_EQ(properties.segmentedItemsInLevelWeights.at(4), (std::vector<float>{0, 1}));
    EXPECT_TRUE(properties.segmentedItemsInLevelWeights.at(3).empty());
    EXPECT_TRUE(properties.segmentedItemsInLevelWeights.at(1).empty());
}

} // namespace
} // namespace rummage
