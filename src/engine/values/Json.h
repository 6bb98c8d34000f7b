// A JSON value that keeps document order. Reading never fails and never changes it: what is missing or of another
// kind reads as 0, false or empty. Build with Json::Object({{"id", 7}, {"tags", Json::Array({"a", "b"})}}) and Set.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rummage {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    struct Member;

    /// Deeper documents do not parse, so that no walk over a value can run out of stack.
    static constexpr size_t MAX_DEPTH = 64;

    /// JSON null.
    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<int64_t>(value))
    {
    }
    /// Keeps the float's shortest digits: 0.1f is written 0.1.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(const void*) = delete;

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    static Json Object();
    static Json Object(std::initializer_list<Member> members);
    static Json Array();
    static Json Array(std::initializer_list<Json> items);

    /// The array of a range's elements, each passed through `convert` if one is given.
    template <class Range, class Convert>
    static Json ArrayOf(const Range& range, Convert convert)
    {
        Json array = Array();
        for (const auto& element : range)
            array.Add(convert(element));
        return array;
    }
    template <class Range>
    static Json ArrayOf(const Range& range)
    {
        return ArrayOf(range, [](const auto& element) { return Json(element); });
    }

    /// Throws a JsonError that names the place.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    /// The document on one line. A number that is not finite is written as 0.
    std::string Dump() const;
    /// The document with one member a line, four spaces a level.
    std::string DumpIndented() const;

    /// True for JSON null and for what a failed lookup answers.
    bool isNull() const;
    /// True only for what a failed lookup answers.
    bool isMissing() const;
    bool isBool() const;
    bool isNumber() const;
    /// A number that was given or written as a whole number, not as a real.
    bool isInteger() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    // Lenient reads. The fallback stands in for a null or missing value only. A text is parsed as a number (0 when it
    // is none), fractions are cut toward zero, and a number out of range gives the nearest that fits.
    int asInt(int fallback = 0) const;
    int64_t asLong(int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    /// Any number, 0 included, is true, and so is any text but the empty one and "false".
    bool asBool(bool fallback = false) const;
    /// A text, or a number or flag as it is written; empty for an array or object.
    std::string asString(std::string_view fallback = {}) const;
    /// Like asString, but JSON null reads as "null".
    std::string text() const;

    /// The elements; none unless this is an array.
    std::span<const Json> items() const&;
    /// A temporary's elements die with it, before a range-for over them begins: keep the value in a local.
    std::span<const Json> items() && = delete;
    /// The members, for `for (const auto& [key, value] : json.members())`; none unless this is an object.
    std::span<const Member> members() const&;
    std::span<const Member> members() && = delete;
    /// The number of elements or members.
    size_t size() const;
    bool empty() const { return size() == 0; }
    /// True also for a member that is JSON null.
    bool Has(std::string_view key) const;
    const Json& operator[](std::string_view key) const&;
    const Json& operator[](size_t index) const&;
    /// A temporary's member is copied out, so that what is read of it outlives the temporary.
    Json operator[](std::string_view key) &&;
    Json operator[](size_t index) &&;

    /// Replaces a member in its place or adds it last, and answers this object. Any other value becomes an object.
    Json& Set(std::string_view key, Json value);
    /// Sets every member of `other`.
    Json& SetAll(const Json& other);
    /// Appends an element and answers this array. Any other value becomes an array.
    Json& Add(Json value);
    /// The member to change in place, added as null if need be. Good until this object next changes.
    Json& Edit(std::string_view key);
    /// The element to change in place; throws when there is none.
    Json& Edit(size_t index);
    bool Remove(std::string_view key);

    /// Numbers compare by value, and the order of members does not count.
    bool operator==(const Json& other) const;

private:
    friend class JsonReader;
    friend class JsonWriter;
    struct Missing { };

    /// An object's members in document order. A large one also keeps their places by name, so that filling or
    /// reading one of a hundred thousand members costs no more than in a small record.
    class Members {
    public:
        Members();
        Members(const Members& other);
        Members(Members&& other) noexcept;
        Members& operator=(const Members& other);
        Members& operator=(Members&& other) noexcept;
        ~Members();

        std::span<const Member> all() const;
        /// Null when there is no member of that name.
        const Json* Find(std::string_view key) const;
        /// The member of that name, added last as null if need be.
        Json& Edit(std::string_view key);
        bool Remove(std::string_view key);

    private:
        struct Index;

        std::optional<size_t> PlaceOf(std::string_view key) const;

        std::vector<Member> m_list;
        /// Only for an object of INDEXED_FROM members or more.
        std::unique_ptr<Index> m_index;
    };

    static const Json& missing();

    std::variant<std::nullptr_t, Missing, bool, int64_t, double, std::string, std::vector<Json>, Members> m_value;
};

struct Json::Member {
    std::string key;
    Json value;
};

/// Shows a value in a failed test.
void PrintTo(const Json& json, std::ostream* out);

} // namespace rummage
