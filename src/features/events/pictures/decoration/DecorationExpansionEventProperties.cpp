/*
 * Fills the event's settings from two JSON files: one for the schedule, tiers and prices, and one
 * for the running scene's name and templates.
 */
#include "features/events/pictures/decoration/DecorationExpansionEventProperties.h"

#include "engine/values/Json.h"

namespace rummage {

void DecorationExpansionEventProperties::DeserializeDetails(const Json& details)
{
    // Checked before the first field is touched, so a rejected file leaves the earlier values in
    // place.
    if (!details.isObject())
        throw JsonError("the details are no object");
    int index = 0;
    // Keys are positions in the list: the first weight is for 0 items, the second for 1.
    for (const Json& weight : details["itemsInLevelWeights"].items())
        itemsInLevelWeights[index++] = weight.asFloat();
    eventsTimeSchedule = RevealEventManager::ReadSchedule(details["eventsTime"]);
    // Emptied first, as a second read would otherwise append its tiers behind the old ones.
    targets.clear();
    for (const Json& tier : details["targets"].items())
        targets.push_back({tier["target"].asInt(), tier["reward"].asString()});
    prices.clear();
    for (const Json& price : details["buckets"].items())
        prices.push_back(price.asInt());
}

void DecorationExpansionEventProperties::LoadEventData(const Json& event)
{
    if (!event.isObject())
        throw JsonError("the scene is no object");
    currentEventName = event["name"].asString();
    currentEventPrefabPath = event["eventPrefab"].asString();
    currentColorSelectionPrefabPath = event["colorSelectionPrefab"].asString();
}

} // namespace rummage
