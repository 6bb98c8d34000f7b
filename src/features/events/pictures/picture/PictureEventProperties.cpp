/*
 * Turns the event's JSON into the tables that the manager works from. DeserializeDetails fills
 * what holds for all pictures, and LoadEventData replaces what belongs to a single one. Difficulty
 * steps come from the configuration when it is usable and otherwise from a text kept from the
 * details, so that text has to be stored before the steps are loaded. The remote item weights
 * replace the built-in ones as a whole.
 */
#include "features/events/pictures/picture/PictureEventProperties.h"

#include "config/Config.h"
#include "engine/values/Json.h"

#include <fmt/core.h>

#include <cstdint>

namespace rummage {
namespace {

// The position in the array becomes the key, so [0, 0.4, 0.6] gives 1 the weight 0.4 and 2 the
// weight 0.6.
std::map<int, float> ReadWeights(const Json& array)
{
    std::map<int, float> weights;
    int index = 0;
    for (const Json& weight : array.items())
        weights[index++] = weight.asFloat();
    return weights;
}

std::vector<float> ReadFloats(const Json& array)
{
    std::vector<float> values;
    for (const Json& value : array.items())
        values.push_back(value.asFloat());
    return values;
}

// The size is checked before anything is written, so a list that is too long leaves the target
// untouched. A shorter one fills the front and leaves the other entries as they were.
template <size_t N>
void ReadInts(const Json& array, std::array<int, N>& target, std::string_view key)
{
    if (array.size() > N)
        throw JsonError(fmt::format("\"{}\" holds more than {} entries", key, N));
    size_t index = 0;
    for (const Json& value : array.items())
        target[index++] = value.asInt();
}

} // namespace

// The position in a list is the number of items and each list adds up to 1. Easy averages about 5
// items a level (3 × 0.05 + 4 × 0.24 + 5 × 0.35 + 6 × 0.36 = 5.02), and extra hard about 3.1.
PictureEventProperties::PictureEventProperties()
{
    segmentedItemsInLevelWeights[EASY_DIFFICULTY] = {0, 0, 0, 0.05f, 0.24f, 0.35f, 0.36f, 0, 0};
    segmentedItemsInLevelWeights[NORMAL_DIFFICULTY] = {0, 0, 0.12f, 0.22f, 0.24f, 0.15f, 0.13f, 0.08f, 0.06f};
    segmentedItemsInLevelWeights[HARD_DIFFICULTY] = {0, 0, 0.18f, 0.25f, 0.24f, 0.15f, 0.13f, 0.05f, 0};
    segmentedItemsInLevelWeights[EXTRA_HARD_DIFFICULTY] = {0, 0.15f, 0.22f, 0.26f, 0.16f, 0.13f, 0.08f, 0, 0};
}

void PictureEventProperties::DeserializeDetails(const Json& details)
{
    if (!details.isObject())
        throw JsonError("the details are no object");
    ReadInts(details["stepsPrices"], currencyPricePerStep, "stepsPrices");
    ReadInts(details["progressGoalItems"], progressGoalItems, "progressGoalItems");
    stepsWeights = ReadWeights(details["stepsWeights"]);
    itemsInLevelWeights = ReadWeights(details["itemsInLevelWeights"]);
    itemsInLevelWeightsAfterDone = ReadWeights(details["itemsInLevelWeightsAfterDone"]);
    eventsTimeSchedule = RevealEventManager::ReadSchedule(details["eventsTime"]);
    const Json& steps = details["difficultySteps"];
    // Stored before the call below, which falls back on it. Without an array the text is an empty
    // list, which ends in the single default step.
    defaultDifficultyStepsJson = steps.isArray() ? steps.Dump() : "[]";
    LoadDifficultyStepsFromConfig(Config::instance().GetValue("pictureEvent.difficultyStepsConfig", ""));
}

void PictureEventProperties::LoadEventData(const Json& event)
{
    if (!event.isObject())
        throw JsonError("the picture is no object");
    // The two lists are appended to further down, so without clearing them the icons and items of
    // an earlier picture would stay in front and shift the step numbers.
    screenIconsPath.clear();
    itemsIdList.clear();
    currentEventName = event["name"].asString();
    currentEventButtonPrefabPath = event["buttonPrefab"].asString();
    currentEventPrefabPath = event["eventPrefab"].asString();
    tutorialOverlayEventIconPath = event["tutorialOverlayEventIcon"].asString();
    currentGameplayIcon = event["gameplayIcon"].asString();
    currentStartPopupIllustration = event["startPopupIllustration"].asString();
    currentExtendPopupIllustration = event["extendPopupIllustration"].asString();
    avatarFrameIdReward = event["avatarFrameIdReward"].asInt();
    for (const Json& icon : event["screenIcons"].items())
        screenIconsPath.push_back(icon.asString());
    for (const Json& id : event["itemsId"].items())
        itemsIdList.push_back(id.asString());
}

void PictureEventProperties::LoadDifficultyStepsFromConfig(std::string_view text)
{
    if (text.empty() || !TryLoadDifficultySteps(text))
        LoadDifficultySteps(defaultDifficultyStepsJson);
}

// Text that does not parse or has the wrong shape is refused before the old steps are cleared, so
// they survive a false result from those causes.
bool PictureEventProperties::TryLoadDifficultySteps(std::string_view text)
{
    try {
        LoadDifficultySteps(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

void PictureEventProperties::LoadDifficultySteps(std::string_view text)
{
    const Json parsed = Json::Parse(text);
    const Json list = parsed.isObject() ? parsed["difficultySteps"] : parsed;
    // An object without the key passes as an empty list and so gets the default step; an object
    // whose key holds something other than a list is refused.
    if (!list.isArray() && !(parsed.isObject() && list.isMissing()))
        throw JsonError("Missing difficultySteps array");
    difficultySteps.clear();
    for (const Json& step : list.items()) {
        const int milestone = step["milestone"].asInt();
        const int level = step["difficultyLevel"].asInt();
        // Unusable entries are skipped without failing the whole text: a milestone of 0 or a level
        // of 5 drops just that entry.
        if (milestone <= 0 || level < EXTRA_HARD_DIFFICULTY || level > EASY_DIFFICULTY)
            continue;
        difficultySteps[milestone].push_back({level, step["minHours"].asInt(), step["maxHours"].asInt()});
    }
    // The map is never left empty: with no usable entry, milestone 1 gets normal difficulty for
    // any number of hours from 0 up.
    if (difficultySteps.empty())
        difficultySteps[1] = {{NORMAL_DIFFICULTY, 0, INT32_MAX}};
}

// Text that is no JSON object returns before the clearing. After it all four lists are replaced
// together, so none of the built-in weights remain beside remote ones.
void PictureEventProperties::LoadSegmentedItemsWeightsFromConfig(std::string_view text)
{
    const auto parsed = Json::TryParse(text);
    if (!parsed || !parsed->isObject())
        return;
    segmentedItemsInLevelWeights.clear();
    segmentedItemsInLevelWeights[EASY_DIFFICULTY] = ReadFloats((*parsed)["easy"]);
    segmentedItemsInLevelWeights[NORMAL_DIFFICULTY] = ReadFloats((*parsed)["normal"]);
    segmentedItemsInLevelWeights[HARD_DIFFICULTY] = ReadFloats((*parsed)["hard"]);
    segmentedItemsInLevelWeights[EXTRA_HARD_DIFFICULTY] = ReadFloats((*parsed)["extraHard"]);
}

} // namespace rummage
