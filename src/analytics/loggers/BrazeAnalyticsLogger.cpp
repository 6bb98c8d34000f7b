/*
 * Passes events to the messaging service after making their values acceptable to it. `Send` cleans
 * the parameters in place and logs the event. For "playerStats", `ReportEvent` then walks the same
 * parameters again and turns each into a user attribute, where a value may also be a command to
 * add, remove or increment.
 */
#include "analytics/loggers/BrazeAnalyticsLogger.h"

#include "analytics/services/BrazeServicesInitializer.h"
#include "engine/values/Strings.h"
#include "platform/analytics/MessagingService.h"

#include <cmath>
#include <optional>
#include <utility>

namespace rummage {
namespace {

Json MadeSafe(const Json& value)
{
    // Cuts long texts by characters, not bytes, and turns NaN and infinities into 0, since JSON
    // has no way to write them.
    if (value.isString())
        return Utf8::Left(value.asString(), BrazeAnalyticsLogger::MAX_STRING_LENGTH);
    return value.isNumber() && !std::isfinite(value.asDouble()) ? Json(0.0) : value;
}

std::string TextOf(const Json& value)
{
    return value.isString() ? value.asString() : value.Dump();
}

bool IsBeyond32Bits(const Json& value)
{
    // True for 3000000000, as an `int` ends at 2147483647. Such a number never goes out as an
    // integer attribute; `AttributeValue` sends it as text.
    return value.isInteger() && !std::in_range<int>(value.asLong());
}

std::optional<int> TryParseToInt(const Json& value)
{
    if (value.isString())
        return ParseInt(value.asString());
    return value.isNumber() && !IsBeyond32Bits(value) ? std::optional(value.asInt()) : std::nullopt;
}

/// The operand of {"$name": …} or else of {"name": …}.
const Json& Operand(const Json& command, const std::string& name)
{
    const Json& marked = command["$" + name];
    return marked.isNull() ? command[name] : marked;
}

bool TryRunCommand(MessagingService& service, const std::string& key, const Json& command)
{
    // Add wins over remove, and remove over increment. {"$increment": true} adds 1 and
    // {"increment": "3"} adds 3. An amount of 0 is still a command, because the test is whether
    // there is a number, not its value. Anything else returns false and is stored as a plain
    // attribute.
    const Json& increment = Operand(command, "increment");
    if (const Json& added = Operand(command, "add"); !added.isNull())
        service.AddToAttributeArray(key, TextOf(added));
    else if (const Json& removed = Operand(command, "remove"); !removed.isNull())
        service.RemoveFromAttributeArray(key, TextOf(removed));
    else if (const auto amount = increment == true ? 1 : TryParseToInt(increment))
        service.IncrementAttribute(key, *amount);
    else
        return false;
    return true;
}

Json AttributeValue(const Json& value)
{
    // Arrays become lists of texts without nulls: [1, null, "a"] is sent as ["1", "a"].
    if (value.isArray()) {
        Json texts = Json::Array();
        for (const Json& element : value.items()) {
            if (!element.isNull())
                texts.Add(TextOf(element));
        }
        return texts;
    }
    // An object that was no command is stored as its JSON text.
    if (value.isObject() || IsBeyond32Bits(value))
        return TextOf(value);
    return value.isNumber() && !value.isInteger() ? Json(value.asFloat()) : value;
}

void SendUserAttributes(const Json& parameters)
{
    MessagingService& service = MessagingService::current();
    for (const auto& [key, value] : parameters.members()) {
        if (key.empty())
            continue;
        // A null clears the attribute, and this has to be settled before the value is tried as a
        // command.
        if (value.isNull())
            service.UnsetAttribute(key);
        else if (!TryRunCommand(service, key, value))
            service.SetAttribute(key, AttributeValue(value));
    }
}

} // namespace

void BrazeAnalyticsLogger::ReportEvent(const std::string& eventID, Json& parameters)
{
    // The event goes first. Once `Send` has run, the attributes below are made from the shortened
    // texts and finite numbers that it left.
    ForwardingLogger::ReportEvent(eventID, parameters);
    if (isOpen() && eventID == "playerStats")
        SendUserAttributes(parameters);
}

bool BrazeAnalyticsLogger::isOpen() const
{
    return BrazeServicesInitializer::active();
}

void BrazeAnalyticsLogger::Send(const std::string& eventID, Json& parameters)
{
    // Built apart because `parameters` is being iterated, then moved back so that the attributes
    // and the back-ends that follow see the cleaned values too.
    Json safe = Json::Object();
    for (const auto& [key, value] : parameters.members())
        safe.Set(key, MadeSafe(value));
    parameters = std::move(safe);
    MessagingService::current().LogCustomEvent(eventID, parameters);
}

} // namespace rummage
