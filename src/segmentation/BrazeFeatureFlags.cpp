/*
 * Turns the enabled feature flags into one set of remote parameters and reports the flags that
 * were used. Load converts a flag's properties by their declared type, merges them and queues an
 * event for the flag. The events go out at once when analytics is tracking, and otherwise wait in
 * the queue until AnalyticsManager has initialized.
 */
#include "segmentation/BrazeFeatureFlags.h"

#include "analytics/AnalyticsManager.h"
#include "platform/analytics/MessagingService.h"

#include <utility>

namespace rummage {
namespace {

/// Null when the property gives no parameter. Throws when a "jsonobject" is none.
Json ParameterValue(const Json& property)
{
    const std::string type = property["type"].asString();
    const Json& value = property["value"];
    // The declared type must match the value. A "boolean" whose value is the text "true" matches
    // no case and ends as null further down, so the property is skipped.
    if (((type == "string" || type == "image") && value.isString()) || (type == "boolean" && value.isBool()))
        return value;
    if (type == "number" && value.isNumber())
        return value.asDouble();
    if (type == "datetime" && value.isNumber())
        return value.asLong();
    if (type != "jsonobject" || value.isNull())
        return {};
    // The object may come directly or as JSON text. Text such as "[1]" parses but is no object, so
    // it is refused like broken text.
    Json object = value.isString() ? Json::Parse(value.asString()) : value;
    if (!object.isObject())
        throw JsonError("not an object");
    return object;
}

/// False when a property is broken, which leaves only those before it in `content`.
bool ConvertProperties(const FeatureFlag& flag, Json& content)
{
    try {
        // With properties a, b and c of which b is broken, a stays in `content`, while b and c are
        // left out.
        for (const auto& [name, property] : flag.properties.members()) {
            if (Json value = ParameterValue(property); !value.isNull())
                content.Set(name, std::move(value));
        }
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

} // namespace

void BrazeFeatureFlags::OnCreate()
{
    AnalyticsManager::OnInitialized.Subscribe(this, &BrazeFeatureFlags::SendEvents);
}

RemoteParameters BrazeFeatureFlags::Load()
{
    RemoteParameters parameters;
    for (const FeatureFlag& flag : MessagingService::current().GetAllFeatureFlags()) {
        if (flag.id.empty() || !flag.enabled || !flag.properties.isObject())
            continue;
        Json content = Json::Object();
        // A flag with a broken property is not reported, yet the properties converted before it
        // still join the parameters below. Where two flags share a name, the later one wins.
        if (ConvertProperties(flag, content))
            m_unsentEvents.push_back(
                Json::Object({{"featureFlagId", flag.id}, {"featureFlagContent", content.Dump()}}));
        parameters.values.SetAll(content);
    }
    if (AnalyticsManager::tracking())
        SendEvents();
    return parameters;
}

void BrazeFeatureFlags::SendEvents()
{
    // The queue is emptied before the first report, so an event is not sent again when both Load
    // and OnInitialized lead here.
    for (Json& parameters : std::exchange(m_unsentEvents, {}))
        AnalyticsManager::ReportEvent("featureFlag", std::move(parameters));
}

} // namespace rummage
