/*
 * Holds one JSON value of any kind and gives lenient access to it. A lookup that finds nothing
 * returns the shared missing value, and the conversions turn null or missing into the caller's
 * fallback, so a chain of lookups needs no checks on the way. Writing is lenient too: Add, Set and
 * Edit by key first turn a value of another kind into an array or object. Edit by index is the
 * exception and throws.
 */
#include "engine/values/Json.h"

#include "engine/values/Checked.h"
#include "engine/values/Strings.h"

#include <algorithm>
#include <cfloat>
#include <ostream>

namespace rummage {

using Items = std::vector<Json>;

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(std::nullptr_t) { }

Json::Json(bool value) : m_value(value) { }

Json::Json(int64_t value) : m_value(value) { }

Json::Json(float value) : m_value(ParseDouble(NumberText(value)).value_or(value)) { }

Json::Json(double value) : m_value(value) { }

Json::Json(const char* value) : m_value(std::string(value)) { }

Json::Json(std::string_view value) : m_value(std::string(value)) { }

Json::Json(std::string value) : m_value(std::move(value)) { }

// Taking the source by value makes it safe to assign a value's own child to it.
Json& Json::operator=(Json other) noexcept
{
    m_value = std::move(other.m_value);
    return *this;
}

Json Json::Object()
{
    Json object;
    object.m_value = Members();
    return object;
}

Json Json::Object(std::initializer_list<Member> members)
{
    Json object = Object();
    for (const auto& [key, value] : members)
        object.Set(key, value);
    return object;
}

Json Json::Array()
{
    Json array;
    array.m_value = Items();
    return array;
}

Json Json::Array(std::initializer_list<Json> items)
{
    Json array;
    array.m_value = Items(items);
    return array;
}

// There is one instance for all failed lookups, because Has knows it by its address.
const Json& Json::missing()
{
    static const Json MISSING = [] {
        Json json;
        json.m_value = Missing();
        return json;
    }();
    return MISSING;
}

bool Json::isNull() const
{
    return std::holds_alternative<std::nullptr_t>(m_value) || isMissing();
}

bool Json::isMissing() const
{
    return std::holds_alternative<Missing>(m_value);
}

bool Json::isBool() const
{
    return std::holds_alternative<bool>(m_value);
}

bool Json::isNumber() const
{
    return isInteger() || std::holds_alternative<double>(m_value);
}

bool Json::isInteger() const
{
    return std::holds_alternative<int64_t>(m_value);
}

bool Json::isString() const
{
    return std::holds_alternative<std::string>(m_value);
}

bool Json::isArray() const
{
    return std::holds_alternative<Items>(m_value);
}

bool Json::isObject() const
{
    return std::holds_alternative<Members>(m_value);
}

int Json::asInt(int fallback) const
{
    // A double holds every int exactly, so the fallback comes through unchanged.
    return TruncateToInt(asDouble(fallback));
}

int64_t Json::asLong(int64_t fallback) const
{
    if (const auto* integer = std::get_if<int64_t>(&m_value))
        return *integer;
    // Text is read as a whole number here because a double is exact only up to 2^53:
    // "9007199254740993" would come out ending in 2.
    if (const auto* text = std::get_if<std::string>(&m_value))
        return ParseLong(*text).value_or(0);
    return isNull() ? fallback : TruncateToLong(asDouble());
}

float Json::asFloat(float fallback) const
{
    // Converting a double beyond float's range is undefined, so 1e300 is first brought down to
    // FLT_MAX.
    return static_cast<float>(std::clamp<double>(asDouble(fallback), -FLT_MAX, FLT_MAX));
}

double Json::asDouble(double fallback) const
{
    if (const auto* integer = std::get_if<int64_t>(&m_value))
        return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&m_value))
        return *real;
    if (const auto* text = std::get_if<std::string>(&m_value))
        return ParseDouble(*text).value_or(0);
    // The fallback stands in for null and missing only; a bool, an array or an object gives 0.
    return isNull() ? fallback : 0;
}

bool Json::asBool(bool fallback) const
{
    if (const auto* flag = std::get_if<bool>(&m_value))
        return *flag;
    if (const auto* text = std::get_if<std::string>(&m_value))
        return !text->empty() && !EqualsIgnoreCase(Trim(*text), "false");
    return isNull() ? fallback : isNumber();
}

std::string Json::asString(std::string_view fallback) const
{
    if (const auto* text = std::get_if<std::string>(&m_value))
        return *text;
    if (isNull())
        return std::string(fallback);
    // An array or object gives an empty text, not its JSON.
    return isNumber() || isBool() ? Dump() : std::string();
}

std::string Json::text() const
{
    // asString treats null and missing alike, so the fallback passed in is what tells them apart.
    return asString(isMissing() ? "" : "null");
}

std::span<const Json> Json::items() const&
{
    const auto* items = std::get_if<Items>(&m_value);
    // The span points into this value, so it must not be used after the value changes or ends.
    return items ? *items : std::span<const Json>();
}

std::span<const Json::Member> Json::members() const&
{
    const auto* members = std::get_if<Members>(&m_value);
    return members ? members->all() : std::span<const Member>();
}

size_t Json::size() const
{
    return items().size() + members().size();
}

bool Json::Has(std::string_view key) const
{
    // Compares addresses, not contents, so a member that is present but null counts.
    return &(*this)[key] != &missing();
}

const Json& Json::operator[](std::string_view key) const&
{
    const auto* members = std::get_if<Members>(&m_value);
    const Json* member = members ? members->Find(key) : nullptr;
    return member ? *member : missing();
}

const Json& Json::operator[](size_t index) const&
{
    return index < items().size() ? items()[index] : missing();
}

// Returns a copy, since a reference into this temporary would dangle once the statement ends.
Json Json::operator[](std::string_view key) &&
{
    return static_cast<const Json&>(*this)[key];
}

Json Json::operator[](size_t index) &&
{
    return static_cast<const Json&>(*this)[index];
}

Json& Json::Set(std::string_view key, Json value)
{
    // The value is already a copy, so it may come from inside this object even though Edit can
    // move the members.
    Edit(key) = std::move(value);
    return *this;
}

// Members of the same name are replaced whole, not merged, and the others stay. When `other` has
// no members, nothing changes.
Json& Json::SetAll(const Json& other)
{
    // Into nothing, it comes to a copy: one pass where the remote parameters are a hundred thousand.
    if (other.isObject() && !other.empty() && (!isObject() || empty()))
        return *this = other;
    // A copy, because `other` may be a child of this object, which moves as the object grows.
    const Json source = other;
    for (const auto& [key, value] : source.members())
        Set(key, value);
    return *this;
}

Json& Json::Add(Json value)
{
    // A value of another kind is dropped first, so adding to null starts an array.
    if (!isArray())
        m_value = Items();
    std::get<Items>(m_value).push_back(std::move(value));
    return *this;
}

Json& Json::Edit(std::string_view key)
{
    if (!isObject())
        m_value = Members();
    return std::get<Members>(m_value).Edit(key);
}

Json& Json::Edit(size_t index)
{
    // A value that is no array has no items, so this check also guards the std::get below.
    if (index >= items().size())
        throw JsonError("The JSON value has no element " + std::to_string(index));
    return std::get<Items>(m_value)[index];
}

bool Json::Remove(std::string_view key)
{
    auto* members = std::get_if<Members>(&m_value);
    return members && members->Remove(key);
}

bool Json::operator==(const Json& other) const
{
    if (isNull() || other.isNull())
        return isNull() == other.isNull();
    // Two integers are compared as integers, because doubles would merge neighbours above 2^53; an
    // integer and a real compare as doubles, so 1 equals 1.0.
    if (isNumber() && other.isNumber())
        return isInteger() && other.isInteger() ? asLong() == other.asLong() : asDouble() == other.asDouble();
    if (m_value.index() != other.m_value.index() || size() != other.size())
        return false;
    if (isArray())
        return std::ranges::equal(items(), other.items());
    // Order does not matter. Has is needed because a missing member equals null: without it, {"a":
    // null} would equal {"b": null}.
    if (isObject())
        return std::ranges::all_of(members(), [&](auto& m) { return other.Has(m.key) && other[m.key] == m.value; });
    // What is left here is two bools or two texts.
    return asString() == other.asString();
}

void PrintTo(const Json& json, std::ostream* out)
{
    *out << json.Dump();
}

} // namespace rummage
