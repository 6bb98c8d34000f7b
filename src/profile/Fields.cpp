/*
 * Converts the members of a record to and from JSON, in the direction that the constructor fixes.
 * Read and Write come in pairs, one for each type, and must agree on the format or saved data will
 * not load again. Some wrong nodes throw JsonError, while others fall back to a default.
 */
#include "profile/Fields.h"

#include "profile/Balance.h"
#include "profile/records/Reward.h"

namespace rummage {

namespace {

const Json& RequireObject(const Json& node)
{
    if (!node.isObject())
        throw JsonError("an object is something else");
    return node;
}

} // namespace

Fields::Fields(Pass pass) : m_pass(pass), m_result(Json::Object()) { }

// Keeps a pointer, not a copy, so `source` must outlive this object.
Fields::Fields(const Json& source) : m_pass(Pass::LOAD), m_source(&RequireObject(source)) { }

void Fields::Add(std::string_view name, Balance& member, int reset)
{
    // The setter uses Balance's own assignment, so a loaded -5 becomes 0 and the change event is
    // raised.
    Property(
        name, member.value(), [&](int value) { member = value; }, reset);
}

void Fields::Nullable(std::string_view name, std::string& member)
{
    if (isLoading())
        member = source()[name].asString();
    else
        Add(name, member);
}

void Fields::Nullable(std::string_view name, std::vector<std::string>& member)
{
    if (!isLoading())
        return Add(name, member);
    // Loading replaces the list, and a null node leaves it empty.
    member.clear();
    for (const Json& element : Elements(source()[name]))
        member.push_back(element.asString());
}

void Fields::RejectNull(std::string_view name) const
{
    // Only a null that is written out is refused; a name that is absent passes.
    if (isLoading() && source().Has(name) && source()[name].isNull())
        throw JsonError("a list is null");
}

std::span<const Json> Fields::Elements(const Json& node)
{
    // Null counts as an empty list. The span points into `node`, which must outlive it.
    if (!node.isArray() && !node.isNull())
        throw JsonError("an array is something else");
    return node.items();
}

void Fields::Read(const Json& node, DateTime& value)
{
    value = JSONUtils::DecodeDate(node, DateTime());
}

void Fields::Read(const Json& node, Decimal& value)
{
    value = JSONUtils::DecodeDecimal(node, Decimal());
}

void Fields::Read(const Json& node, glm::ivec2& value)
{
    // A malformed vector becomes {0, 0}, so it does not stop the rest from loading.
    try {
        value = JSONUtils::DecodeVector2Int(node, {0, 0});
    } catch (const std::exception&) {
        value = {0, 0};
    }
}

void Fields::Read(const Json& node, Reward& value)
{
    // The multiplier was applied when the reward was first read.
    value = Reward(RequireObject(node), /*ignoreMultiplier=*/true);
}

void Fields::Read(const Json& node, std::map<std::string, int>& counts)
{
    counts.clear();
    // Has to come before RequireObject, which would throw on null.
    if (node.isNull())
        return;
    for (const auto& [key, count] : RequireObject(node).members())
        counts[key] = count.asInt();
}

Json Fields::Write(DateTime value)
{
    return JSONUtils::EncodeDate(value);
}

Json Fields::Write(Decimal value)
{
    return JSONUtils::EncodeDecimal(value);
}

Json Fields::Write(glm::ivec2 value)
{
    return JSONUtils::EncodeVector2Int(value);
}

Json Fields::Write(const Reward& value)
{
    return value.Serialize();
}

Json Fields::Write(const std::map<std::string, int>& counts)
{
    // An empty map is written as an empty object, which Read turns back into an empty map.
    Json object = Json::Object();
    for (const auto& [key, count] : counts)
        object.Set(key, count);
    return object;
}

} // namespace rummage
