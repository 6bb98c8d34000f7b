/*
 * Parses the colouring page's JSON into plain properties: the details shared by all pages, then
 * the page that runs. Faults are handled in two ways: a palette entry without its base colour is
 * dropped and the rest kept, while a root that is no object or an unfit tier list throws a
 * JsonError. DeserializeDetails adds to the palette and the weights without clearing them, so it
 * expects a fresh object.
 */
#include "features/events/pictures/coloring/ColoringEventProperties.h"

#include "engine/values/Json.h"

#include <fmt/core.h>

namespace rummage {
namespace {

// Taken for any colour text that cannot be parsed, so a bad value does not drop its entry.
constexpr Color MAGENTA{1, 0, 1, 1};

Color ReadColor(const Json& node)
{
    return ParseColor(node.asString()).value_or(MAGENTA);
}

/// None for a palette entry without its "hex" and its "base" colour.
std::optional<ColoringEventProperties::ColorsDetails> ReadPaletteColor(const Json& entry)
{
    ColoringEventProperties::ColorsDetails color;
    color.isGradient = entry["isGradient"].asBool();
    const Json& hex = entry["hex"];
    if (!entry.Has("hex"))
        return std::nullopt;
    // Shadow and highlight may be missing and then keep their defaults; only the base colour is
    // required.
    if (hex.Has("shadow"))
        color.shadow = ReadColor(hex["shadow"]);
    if (hex.Has("highlight"))
        color.highlight = ReadColor(hex["highlight"]);
    if (!hex.Has("base"))
        return std::nullopt;
    color.color = ReadColor(hex["base"]);
    // A plain colour leaves both gradient lists unset even if the entry has them, and a gradient
    // without one of the arrays leaves just that list unset.
    if (color.isGradient && entry["hexGradientColors"].isArray()) {
        color.gradientColors.emplace();
        for (const Json& stop : entry["hexGradientColors"].items())
            color.gradientColors->push_back(ReadColor(stop));
    }
    if (color.isGradient && entry["hexPositions"].isArray()) {
        color.gradientPositions.emplace();
        for (const Json& position : entry["hexPositions"].items())
            color.gradientPositions->push_back(position.asFloat());
    }
    color.name = entry["name"].asString();
    color.id = entry["id"].asInt();
    color.tag = entry["tag"].asString();
    color.isParticles = entry["isParticles"].asBool();
    color.particlePrefabPath = entry["particlePrefabPath"].asString();
    return color;
}

} // namespace

void ColoringEventProperties::DeserializeDetails(const Json& details)
{
    if (!details.isObject())
        throw JsonError("the details are no object");
    priceOfAColor = details["colorPrice"].asInt();
    int count = 0;
    // The position is the key: weights of 0.5, 0.3 and 0.2 are stored for 0, 1 and 2 buckets.
    for (const Json& weight : details["itemsInLevelWeights"].items())
        itemsInLevelWeights[count++] = weight.asFloat();
    eventsTimeSchedule = RevealEventManager::ReadSchedule(details["eventsTime"]);
    for (const Json& entry : details["colors"].items()) {
        // A dropped entry also lowers maxAmountOfColors by one.
        if (std::optional<ColorsDetails> color = ReadPaletteColor(entry))
            colorsDetails.push_back(std::move(*color));
    }
    const Json& goals = details["tiersGoal"];
    // The size is checked before the loop below, which would otherwise write past the array. Fewer
    // goals are allowed: 3 and 7 fill the first two tiers and the rest stay 0.
    if (!details.Has("tiersGoal") || goals.size() > tiersGoal.size())
        throw JsonError(fmt::format("\"tiersGoal\" must hold at most {} goals", tiersGoal.size()));
    tiersGoal.fill(0);
    size_t tier = 0;
    for (const Json& goal : goals.items())
        tiersGoal[tier++] = goal.asInt();
}

void ColoringEventProperties::LoadEventData(const Json& page)
{
    if (!page.isObject())
        throw JsonError("the page is no object");
    currentEventName = page["name"].asString();
    currentEventBackgroundTexture = page["backgroundImage"].asString();
    currentEventForegroundTexture = page["foregroundImage"].asString();
    currentEventGroupInfo = page["groupInfo"].asString();
    currentEventAlphaThreshold = page["alphaThreshold"].asFloat();
}

// The pointer leads into colorsDetails, so it holds only while that vector is unchanged.
const ColoringEventProperties::ColorsDetails* ColoringEventProperties::FindColor(int id) const
{
    for (const ColorsDetails& color : colorsDetails) {
        if (color.id == id)
            return &color;
    }
    return nullptr;
}

} // namespace rummage
