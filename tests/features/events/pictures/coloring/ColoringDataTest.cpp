/*
 * Checks the colouring event's data in two ways. The plain tests parse small JSON texts to pin
 * down which palette entries and goals are accepted, filled up or refused. The fixture tests then
 * read the shipped palette, schedule and pages, and catch content that would load but could not be
 * played, such as goals beyond the number of colours or a group that floods no area.
 */
#include "base/JSONUtils.h"
#include "engine/graphics/Pictures.h"
#include "engine/values/Json.h"
#include "features/events/pictures/coloring/ColoringEventProperties.h"
#include "features/events/pictures/coloring/canvas/PagePicture.h"
#include "features/events/pictures/coloring/canvas/TexturePixelInfo.h"
#include "tests/features/events/pictures/coloring/ColoringFixture.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace rummage {
namespace {

using testing::ElementsAre;

Json Read(std::string_view text)
{
    return Json::Parse(text);
}

TEST(ColoringData, APaletteEntryNeedsItsBaseColourAndOnlyAGradientReadsItsStops)
{
    ColoringEventProperties properties;
    // Entries 1 and 2 have no base colour and drop out, which leaves IDs 0, 3 and 4. An entry's
    // place in the list is therefore not its ID.
    properties.DeserializeDetails(Read(R"({"colorPrice": 25, "itemsInLevelWeights": [0, 1, 2], "tiersGoal": [1, 2],
        "colors": [
            {"id": 0, "hex": {"base": "#FFFFFF"}},
            {"id": 1, "hex": {"shadow": "#000000"}},
            {"id": 2},
            {"id": 3, "name": "x", "isGradient": true, "hex": {"base": "nonsense", "highlight": "#FF0000"},
             "hexGradientColors": ["#000000", "#FFFFFF"], "hexPositions": [0, 1]},
            {"id": 4, "hex": {"base": "#00FF00"}, "hexGradientColors": ["#000000"], "hexPositions": [0],
             "isParticles": true, "particlePrefabPath": "Sparkles"}
        ]})"));
    EXPECT_EQ(properties.priceOfAColor, 25);
    EXPECT_EQ(properties.itemsInLevelWeights.at(2), 2);
    ASSERT_EQ(properties.colorsDetails.size(), 3u);
    // One less than the palette's three entries: the white with ID 0 is there from the start and
    // does not count.
    EXPECT_EQ(properties.maxAmountOfColors(), 2);
    const auto& gradient = properties.colorsDetails[1];
    EXPECT_EQ(gradient.id, 3);
    EXPECT_EQ(gradient.color, Color(1, 0, 1, 1)) << "a colour that does not parse is magenta";
    EXPECT_EQ(gradient.highlight, Color(1, 0, 0, 1));
    EXPECT_EQ(gradient.shadow, Color(0));
    ASSERT_TRUE(gradient.gradientColors && gradient.gradientPositions);
    EXPECT_EQ(gradient.gradientColors->size(), 2u);
    const auto& sparkle = properties.colorsDetails[2];
    // This entry lists gradient colours and positions too, but without isGradient they are
    // ignored.
    EXPECT_FALSE(sparkle.gradientColors.has_value());
    EXPECT_TRUE(sparkle.isSpecial());
    // Goals that are not given are filled up with 0 to ten places; eleven goals, as tried below,
    // are refused.
    EXPECT_THAT(properties.tiersGoal, ElementsAre(1, 2, 0, 0, 0, 0, 0, 0, 0, 0));

    ColoringEventProperties empty;
    empty.DeserializeDetails(Read(R"({"tiersGoal": []})"));
    // An empty palette gives 0 and not -1, although one entry is otherwise taken off.
    EXPECT_EQ(empty.maxAmountOfColors(), 0);
    // The goals are required even if the list is empty, while the colours may be left out, as the
    // object above shows.
    EXPECT_THROW(ColoringEventProperties().DeserializeDetails(Read(R"({"colors": []})")), JsonError);
    EXPECT_THROW(
        ColoringEventProperties().DeserializeDetails(Read(R"({"tiersGoal": [1,1,1,1,1,1,1,1,1,1,1]})")), JsonError);
}

TEST(ColoringData, APageNumberHasTwoDigitsAtLeast)
{
    EXPECT_EQ(RevealEventManager::NumberedPath(ColoringPageEventManager::EVENT_PATH, 7),
        "JSON/ColoringEvent/ColoringPageEvent07.json");
    EXPECT_EQ(RevealEventManager::NumberedPath(ColoringPageEventManager::EVENT_PATH, 123),
        "JSON/ColoringEvent/ColoringPageEvent123.json");
}

using ShippedColoring = ColoringFixture;

TEST_F(ShippedColoring, ThePaletteStartsWhiteAndItsTiersCanAllBeFilled)
{
    const ColoringEventProperties& properties = *coloring().properties();
    std::set<int> ids;
    for (const auto& color : properties.colorsDetails) {
        // insert() reports false for an ID that is already in the set, so a duplicate fails here.
        EXPECT_TRUE(ids.insert(color.id).second) << color.id;
        if (color.isGradient) {
            EXPECT_TRUE(color.gradientColors && color.gradientPositions) << color.id;
            EXPECT_EQ(color.gradientColors->size(), color.gradientPositions->size()) << color.id;
            // A gradient's name is also the name of a picture, so renaming one without the other
            // breaks it.
            EXPECT_TRUE(Pictures::Exists(color.name)) << color.name;
        }
    }
    EXPECT_TRUE(ids.contains(0));
    // Each goal is a number of colours to fill. If their sum exceeded the colours there are, the
    // last tiers could not be finished.
    const int goals = std::accumulate(properties.tiersGoal.begin(), properties.tiersGoal.end(), 0);
    EXPECT_LE(goals, properties.maxAmountOfColors());
    // A list shorter than ten would have been filled up with zeros, so a 0 here also reveals a
    // missing goal.
    EXPECT_EQ(std::ranges::count(properties.tiersGoal, 0), 0);
    EXPECT_GT(coloring().GetCurrencyPriceForColor(), 0);
    for (int tier = 1; tier <= ColoringEventProperties::MAX_REWARDS; ++tier)
        EXPECT_FALSE(coloring().GetRewards(tier).empty()) << tier;
}

TEST_F(ShippedColoring, EveryPageReadsAndEachOfItsGroupsFloodsAnAreaOfItsOwn)
{
    // Several windows may show the same page; the set makes sure that each page is flooded only
    // once.
    std::set<int> pages;
    for (const RevealEventWindow& window : coloring().eventsTimeSchedule()) {
        EXPECT_LT(window.startTime, window.endTime);
        pages.insert(window.visualEventId);
    }
    for (const int page : pages) {
        // Loads the page's data into the properties, so it has to succeed before they are read
        // below.
        ASSERT_TRUE(coloring().InitCurrentEventData(page)) << page;
        const ColoringEventProperties& properties = *coloring().properties();
        // The picture may fail to read, and the assertion after it stops the test before the empty
        // result is dereferenced.
        const std::optional<Bitmap> picture = ReadPagePicture(properties.currentEventBackgroundTexture);
        ASSERT_TRUE(picture) << properties.currentEventBackgroundTexture;
        EXPECT_TRUE(Pictures::Exists(properties.currentEventForegroundTexture));
        const Json groups = JSONUtils::LoadResource(properties.currentEventGroupInfo);
        const TexturePixelInfo canvas(*picture, groups, properties.currentEventAlphaThreshold);
        EXPECT_EQ(canvas.areaCount(), static_cast<int>(groups["groups"].size()));
        // Areas start at 1. A seed on an outline, or in a room that an earlier group has taken,
        // leaves its area empty, and one in a tiny gap leaves it too small to tap; the lower limit
        // of 100 pixels catches all three.
        for (int area = 1; area <= canvas.areaCount(); ++area)
            EXPECT_GT(canvas.areas()[area].pixels.size(), 100u) << "page " << page << ", area " << area;
    }
}

} // namespace
} // namespace rummage
