/*
 * Flattens JSON documents into dotted keys and answers typed lookups from them. Load and
 * ParseConfig walk a document through ParseSection and Store into `m_rawEntries`; SetValue and
 * SetArray put overrides in `m_typedValues`, filed by key and exact type. A lookup tries the typed
 * override first and converts the raw entry only when there is none. Code that alters either store
 * must also call Changed, since callers compare `version` to know whether a value they kept is
 * current.
 */
#include "config/Config.h"

#include "base/JSONUtils.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/values/Strings.h"

#include <algorithm>
#include <cfloat>

namespace rummage {
namespace {

/// Throws a JsonError for a vector or colour with a part that is no number.
template <ConfigValue T>
T Convert(const Json& node)
{
    // A boolean read as a string gives "True" or "False", capitalized.
    if constexpr (std::same_as<T, int>)
        return node.asInt();
    else if constexpr (std::same_as<T, float>)
        return node.asFloat();
    else if constexpr (std::same_as<T, bool>)
        return node.asBool();
    else if constexpr (std::same_as<T, std::string>)
        return !node.isBool() ? node.asString() : node.asBool() ? "True" : "False";
    else if constexpr (std::same_as<T, Vec2>)
        return JSONUtils::DecodeVector2(node);
    else if constexpr (std::same_as<T, Vec3>)
        return JSONUtils::DecodeVector3(node);
    else
        return JSONUtils::DecodeColor(node);
}

template <ConfigValue T>
std::optional<T> TryConvert(const Json& node)
{
    // Turns a failed conversion into an empty result, which lets GetValue use its fallback.
    try {
        return Convert<T>(node);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

bool IsSettableLeaf(const Json& value)
{
    // An integer must read the same as int and as long, so 2147483648 is refused. Other numbers
    // only have to lie within the range of a float.
    if (value.isInteger())
        return value.asLong() == value.asInt();
    return value.isNumber() ? std::abs(value.asDouble()) <= FLT_MAX : value.isBool() || value.isString();
}

bool IsComment(std::string_view name)
{
    // Members with such names are skipped together with everything nested in them.
    return name.empty() || name.starts_with('#') || name.starts_with("//");
}

} // namespace

Config& Config::instance()
{
    static PerRun<Config> s_config;
    return *s_config;
}

bool Config::Load(bool append)
{
    Changed();
    if (!append)
        m_rawEntries.clear();
    // Typed overrides are dropped even when appending; otherwise they would hide the values about
    // to be read.
    m_typedValues.clear();
    // The platform file comes second so that its values win. It isn't read when the base file
    // fails, though whatever was stored by then stays.
    m_loaded = LoadAndParse(BASE_PATH) && LoadAndParse(PLATFORM_PATH);
    // Applied after both files, and even when one failed, so that a replacement outlasts every
    // Load.
    ParseSection(m_replacements, "");
    if (m_loaded)
        OnLoaded.Raise();
    return m_loaded;
}

bool Config::LoadAndParse(std::string_view path)
{
    try {
        const Json root = JSONUtils::LoadResource(path);
        ParseSection(root, "");
        return !root.isNull();
    } catch (const JsonError& error) {
        Log::Error("Cannot load the configuration: {}", error.what());
        return false;
    }
}

bool Config::ParseConfig(std::string_view text)
{
    // Text that does not parse becomes a null document, which stores nothing and returns false.
    const Json root = Json::TryParse(text).value_or(Json());
    ParseSection(root, "");
    return !root.isNull();
}

void Config::ParseSection(const Json& node, const std::string& prefix)
{
    for (const auto& [name, value] : node.members()) {
        if (!IsComment(name))
            Store(prefix.empty() ? name : prefix + "." + name, value);
    }
}

void Config::Store(const std::string& key, const Json& value)
{
    // {"lives": {"max": 5}} is stored as "lives.max" with 5, and "lives" gets no entry of its own.
    // Objects therefore merge key by key, while an array replaces the earlier one whole. A null is
    // ignored, so it cannot remove a value from an earlier document.
    if (value.isObject())
        ParseSection(value, key);
    else if (!value.isNull()) {
        m_rawEntries[key] = value;
        Changed();
    }
}

void Config::ReplaceBuiltIn(std::string_view key, const Json& value)
{
    m_replacements.Set(key, value);
    Store(std::string(key), value);
}

const Json& Config::rawEntry(std::string_view key) const
{
    // Static, so that a reference to it stays valid after the return.
    static const Json NONE;
    const auto found = m_rawEntries.find(key);
    return found != m_rawEntries.end() ? found->second : NONE;
}

template <class T>
const T* Config::FindTyped(std::string_view key) const
{
    const auto values = m_typedValues.find(key);
    if (values == m_typedValues.end())
        return nullptr;
    // The type must match exactly: an override set as int is not seen by a float lookup. The
    // pointer leads into the store and must not be kept across a change.
    const auto value = values->second.find(typeid(T));
    return value != values->second.end() ? std::any_cast<T>(&value->second) : nullptr;
}

template <class T>
bool Config::SetTyped(std::string_view key, T value)
{
    if (key.empty())
        return false;
    const std::string name(key);
    // Overrides of other types under the same key stay in place.
    m_typedValues[name][typeid(T)] = std::move(value);
    Changed();
    OnEntryChanged.Raise(name);
    return true;
}

bool Config::IsLevelKey(std::string_view key)
{
    return key.ends_with("Level");
}

template <ConfigValue T>
std::optional<T> Config::TryGetValue(std::string_view key) const
{
    std::optional<T> value;
    if (const T* typed = FindTyped<T>(key))
        value = *typed;
    else if (const Json& node = rawEntry(key); !node.isNull())
        value = TryConvert<T>(node);
    // Clamped on reading, so it covers overrides and raw entries alike and leaves the stored value
    // as it was. Two levels at opposite bounds differ by 2,000,000,000, which still fits an int.
    if constexpr (std::same_as<T, int>) {
        if (value && IsLevelKey(key))
            value = std::clamp(*value, -LEVEL_BOUND, LEVEL_BOUND);
    }
    return value;
}

template <ConfigValue T>
std::optional<std::vector<T>> Config::TryGetArray(std::string_view key) const
{
    if (const auto* values = FindTyped<std::vector<T>>(key))
        return *values;
    // Set files an array under the type Json, so it serves any element type that its items convert
    // to. It ranks below a SetArray of exactly T and above the raw entry.
    const Json* overriding = FindTyped<Json>(key);
    const Json& node = overriding ? *overriding : rawEntry(key);
    if (!node.isArray())
        return std::nullopt;
    std::vector<T> values;
    for (const Json& item : node.items()) {
        std::optional<T> value = TryConvert<T>(item);
        // One item that does not convert rejects the whole array, so a caller never gets a
        // shortened list.
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

bool Config::Set(std::string_view key, const Json& value)
{
    // An array may hold only plain values, so nested arrays and objects are refused; an empty
    // array passes.
    const bool isSettable
        = value.isArray() ? std::ranges::all_of(value.items(), IsSettableLeaf) : IsSettableLeaf(value);
    if (key.empty() || !ContainsKey(key) || !isSettable)
        return false;
    const std::string name(key);
    // Drops the overrides of every type for this key, or an earlier SetValue would go on hiding
    // the new value.
    m_typedValues.erase(name);
    Changed();
    if (value.isArray())
        return SetTyped(name, value);
    // Fractions are narrowed to float precision; integers keep their integer form and stay
    // readable as such.
    m_rawEntries[name] = value.isNumber() && !value.isInteger() ? Json(value.asFloat()) : value;
    OnEntryChanged.Raise(name);
    return true;
}

template <ConfigValue T>
bool Config::SetValue(std::string_view key, T value)
{
    return SetTyped(key, std::move(value));
}

template <ConfigValue T>
bool Config::SetArray(std::string_view key, std::vector<T> values)
{
    return SetTyped(key, std::move(values));
}

void Config::SetRawEntry(std::string_view key, Json node)
{
    // Copied before the stores change, since `key` may be a view of text held in them.
    const std::string name(key);
    m_typedValues.clear();
    m_rawEntries[name] = std::move(node);
    Changed();
    // Raised last, so that a handler that reads the key gets the new node.
    OnEntryChanged.Raise(name);
}

// The template bodies are visible only in this source file, so other files link against these
// instantiations. A type added to ConfigValue needs a branch in Convert and a line below.
#define INSTANTIATE(T)                                                                                                 \
    template std::optional<T> Config::TryGetValue(std::string_view) const;                                             \
    template std::optional<std::vector<T>> Config::TryGetArray(std::string_view) const;                                \
    template bool Config::SetValue(std::string_view, T);                                                               \
    template bool Config::SetArray(std::string_view, std::vector<T>)

INSTANTIATE(int);
INSTANTIATE(float);
INSTANTIATE(bool);
INSTANTIATE(std::string);
INSTANTIATE(Vec2);
INSTANTIATE(Vec3);
INSTANTIATE(Color);

} // namespace rummage
