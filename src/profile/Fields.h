// One pass over the members of a saved record: it resets them, loads them from an object, or saves them to one.
// A record lists its members, in the order in which they are written, in `void List(Fields& fields)`.
#pragma once

#include "base/JSONUtils.h"
#include "engine/values/Json.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace rummage {

class Balance;
class Fields;
struct Reward;

template <class T>
concept ListedRecord = requires(T& record, Fields& fields)
{
    record.List(fields);
};

class Fields {
public:
    enum class Pass { RESET, RESET_EVENT, LOAD, SAVE };
    enum class Repeat { FAIL, KEEP_LAST };

    template <class T>
    using Value = const std::type_identity_t<T>&;

    /// A pass that resets or saves.
    explicit Fields(Pass pass);
    /// A pass that loads `source`; throws unless that is an object.
    explicit Fields(const Json& source);

    bool isLoading() const { return m_pass == Pass::LOAD; }
    bool isSaving() const { return m_pass == Pass::SAVE; }
    /// True while loading an object that lacks the member.
    bool isMissing(std::string_view name) const { return isLoading() && !m_source->Has(name); }
    /// The object being loaded.
    const Json& source() const { return *m_source; }
    /// The object that a saving pass has written.
    Json TakeResult() { return std::move(m_result); }

    /// The usual member. When it is missing it loads as 0, false or empty, not as `reset`; only a named enumeration
    /// falls back to `reset`.
    template <class T>
    void Add(std::string_view name, T& member, Value<T> reset = {})
    {
        if (isSaving())
            m_result.Set(name, Write(member));
        else if (!isLoading())
            member = reset;
        else if constexpr (NamedEnum<T>)
            member = JSONUtils::DecodeEnum(source()[name], reset);
        else
            Read(source()[name], member);
    }
    void Add(std::string_view name, Balance& member, int reset = 0);

    /// A member that ResetEvent leaves alone.
    template <class T>
    void Lasting(std::string_view name, T& member)
    {
        if (m_pass != Pass::RESET_EVENT)
            Add(name, member);
    }

    /// A member that no reset touches.
    template <class T>
    void Permanent(std::string_view name, T& member)
    {
        if (isLoading() || isSaving())
            Add(name, member);
    }

    /// A member that older files lack: it then loads as `absent`, or without one as `reset`.
    template <class T>
    void Optional(std::string_view name, T& member, Value<T> reset, Value<std::optional<T>> absent = {})
    {
        if (isMissing(name))
            member = absent.value_or(reset);
        else
            Add(name, member, reset);
    }

    /// A member that is loaded and reset through its setter.
    template <class T, class Setter>
    void Property(std::string_view name, const T& member, Setter set, Value<T> reset = {})
    {
        T value = member;
        Add(name, value, reset);
        if (!isSaving())
            set(value);
    }

    /// An enumeration with spellings of its own.
    template <class T, class Spell, class Parse>
    void Spelled(std::string_view name, T& member, Spell spell, Parse parse)
    {
        if (isSaving())
            m_result.Set(name, spell(member));
        else
            member = isLoading() ? parse(source()[name].text()) : T{};
    }

    /// Texts for which JSON null is the empty text; elsewhere it reads as "null".
    void Nullable(std::string_view name, std::string& member);
    void Nullable(std::string_view name, std::vector<std::string>& member);

    /// An amount or a counter, such as a currency that the player holds or a count of claims, read as `HoldCounts`
    /// holds it, so that a damaged file cannot show or spend less than nothing. Coins and lives are a Balance, which
    /// holds its range itself.
    template <class T>
    void Amount(std::string_view name, T& member, Value<T> reset = {})
    {
        Add(name, member, reset);
        HoldCounts(member);
    }

    /// Holds loaded counts and indices at 0 or above, and below the largest value of their type, so that the number
    /// after each exists. A list or map of counts is held element by element.
    template <class... Members>
    void HoldCounts(Members&... members) const
    {
        if (isLoading())
            (Hold(members), ...);
    }

    /// Fails the load when the member is JSON null.
    void RejectNull(std::string_view name) const;

    /// A record that resets itself, and keeps its values when it is missing.
    template <ListedRecord T>
    void Nested(std::string_view name, T& record)
    {
        if (isSaving())
            m_result.Set(name, Write(record));
        else if (isLoading())
            Read(source()[name], record);
        else
            record.List(*this);
    }

    /// A record that is reset when it is missing, like an entry of the profile.
    template <ListedRecord T>
    void Section(std::string_view name, T& record)
    {
        Fields reset(Pass::RESET);
        (isLoading() && source()[name].isNull() ? reset : *this).Nested(name, record);
    }

    /// A list whose places matter: it has `size` new elements after a reset and when it is missing, and a new one
    /// for each null.
    template <class T>
    void Sized(std::string_view name, std::vector<T>& list, size_t size)
    {
        if (isSaving())
            return Add(name, list);
        if (!isLoading() || source()[name].isNull())
            return list.assign(size, T{});
        list.clear();
        for (const Json& element : Elements(source()[name]))
            Read(element, list.emplace_back());
    }

    /// A list in which no two elements have the same `key`.
    template <class T, class Key>
    void Keyed(std::string_view name, std::vector<T>& list, Key key, Repeat repeat = Repeat::FAIL)
    {
        Add(name, list);
        if (!isLoading())
            return;
        for (T& element : std::exchange(list, {})) {
            const auto earlier = std::ranges::find(list, std::invoke(key, element), key);
            if (earlier == list.end())
                list.push_back(std::move(element));
            else if (repeat == Repeat::KEEP_LAST)
                *earlier = std::move(element);
            else
                throw JsonError("two elements have the same key");
        }
    }

    /// Slots that drop the elements beyond them. With Add, too many elements fail the load.
    template <class T, size_t N>
    void Truncated(std::string_view name, std::array<T, N>& slots)
    {
        if (!isLoading())
            return Add(name, slots);
        const auto elements = Elements(source()[name]);
        slots = {};
        ReadOver(elements.first(std::min(elements.size(), N)), slots);
    }

    /// Slots that keep their values beyond the end of a short array. With Add, they are cleared.
    template <class T, size_t N>
    void Overlaid(std::string_view name, std::array<T, N>& slots, Value<std::array<T, N>> reset = {})
    {
        if (isLoading())
            ReadOver(Elements(source()[name]), slots);
        else
            Add(name, slots, reset);
    }

    /// The elements of an array, or none for null; throws for anything else.
    static std::span<const Json> Elements(const Json& node);

    // The saved form of each type. Reading throws a JsonError where an array or object is something else.

    static void Read(const Json& node, bool& value) { value = node.asBool(); }
    static void Read(const Json& node, int& value) { value = node.asInt(); }
    static void Read(const Json& node, int64_t& value) { value = node.asLong(); }
    static void Read(const Json& node, float& value) { value = node.asFloat(); }
    static void Read(const Json& node, double& value) { value = node.asDouble(); }
    static void Read(const Json& node, std::string& value) { value = node.text(); }
    static void Read(const Json& node, Json& value) { value = node.isNull() ? Json() : node; }
    static void Read(const Json& node, DateTime& value);
    static void Read(const Json& node, Decimal& value);
    static void Read(const Json& node, glm::ivec2& value);
    static void Read(const Json& node, Reward& value);
    static void Read(const Json& node, std::map<std::string, int>& counts);

    template <class T>
    requires std::is_enum_v<T>
    static void Read(const Json& node, T& value) { value = static_cast<T>(node.asInt()); }

    /// Null leaves the record as it is.
    template <ListedRecord T>
    static void Read(const Json& node, T& record)
    {
        if (node.isNull())
            return;
        Fields fields(node);
        record.List(fields);
    }

    template <class T>
    static void Read(const Json& node, std::optional<T>& value)
    {
        if (node.isNull())
            value.reset();
        else
            Read(node, value.emplace());
    }

    /// Null in place of a record is left out.
    template <class T>
    static void Read(const Json& node, std::vector<T>& list)
    {
        list.clear();
        for (const Json& element : Elements(node)) {
            if (element.isNull() && (ListedRecord<T> || std::is_same_v<T, Reward>))
                continue;
            T value{};
            Read(element, value);
            list.push_back(std::move(value));
        }
    }

    template <class T>
    static void Read(const Json& node, std::set<T>& set)
    {
        std::vector<T> list;
        Read(node, list);
        set = {list.begin(), list.end()};
    }

    template <class T, size_t N>
    static void Read(const Json& node, std::array<T, N>& slots)
    {
        slots = {};
        ReadOver(Elements(node), slots);
    }

    static Json Write(const std::string& value) { return value; }
    static Json Write(const Json& value) { return value; }
    static Json Write(DateTime value);
    static Json Write(Decimal value);
    static Json Write(glm::ivec2 value);
    static Json Write(const Reward& value);
    static Json Write(const std::map<std::string, int>& counts);

    template <class T>
    static Json Write(const std::optional<T>& value)
    {
        return value ? Write(*value) : Json();
    }

    template <class T>
    static Json Write(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T>) {
            return value;
        } else if constexpr (NamedEnum<T>) {
            return JSONUtils::EncodeEnum(value);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (ListedRecord<T>) {
            // A saving pass only reads the members.
            Fields fields(Pass::SAVE);
            const_cast<T&>(value).List(fields);
            return fields.TakeResult();
        } else {
            return Json::ArrayOf(value, [](const auto& element) { return Write(element); });
        }
    }

private:
    template <class T>
    static void Hold(T& count)
    {
        if constexpr (std::is_integral_v<T>) {
            count = std::clamp<T>(count, 0, std::numeric_limits<T>::max() - 1);
        } else if constexpr (requires { typename T::mapped_type; }) {
            for (auto& [key, value] : count)
                Hold(value);
        } else {
            for (auto& element : count)
                Hold(element);
        }
    }

    template <class T, size_t N>
    static void ReadOver(std::span<const Json> elements, std::array<T, N>& slots)
    {
        if (elements.size() > N)
            throw JsonError("an array has too many elements");
        for (size_t i = 0; i < elements.size(); ++i)
            Read(elements[i], slots[i]);
    }

    Pass m_pass;
    const Json* m_source = nullptr;
    Json m_result;
};

} // namespace rummage
