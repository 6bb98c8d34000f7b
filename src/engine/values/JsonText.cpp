// Json to and from text.
#include "engine/values/Json.h"
#include "engine/values/Strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace rummage {

/// Builds a Json straight from the parser's events.
class JsonReader final : public nlohmann::json::json_sax_t {
public:
    // A reader serves one document: its root, open containers and error are not reset between
    // calls, and the root is moved out on success. After an empty answer, error() tells the
    // reason.
    std::optional<Json> Read(std::string_view text)
    {
        // Calls the handlers below in document order and stops at the first that returns false.
        // Text left over after the value is an error too.
        if (!nlohmann::json::sax_parse(text, this))
            return std::nullopt;
        return std::move(m_root);
    }
    const std::string& error() const { return m_error; }

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override
    {
        // Whole numbers without a minus sign arrive here, so 7 is kept as an integer.
        // 9223372036854775808 is one more than an int64_t holds and becomes a double, for which
        // isInteger() is false.
        return Put(value <= INT64_MAX ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& key) override
    {
        // The key comes before its value and waits in its own container, so an object nested
        // inside that value cannot overwrite it.
        m_open.back().key = std::move(key);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        const std::string_view message = error.what();
        // The message begins with a tag such as "[json.exception.parse_error.101] "; what follows
        // it, with the line and column, is kept.
        m_error = message.substr(message.find("] ") + 2);
        return false;
    }

private:
    // An object or array whose end has not been read yet. The key is that of the member being
    // read, and stays empty in an array.
    struct Container {
        Json value;
        std::string key;
    };

    bool Open(Json container)
    {
        // Tested before the push, so 64 containers may be open at once and the 65th ends the
        // parse.
        if (m_open.size() == Json::MAX_DEPTH) {
            m_error = "the document is nested too deeply";
            return false;
        }
        m_open.push_back({std::move(container)});
        return true;
    }

    bool Close()
    {
        // The container leaves the stack before Put runs, because Put adds to whatever is on top,
        // which must now be the parent. In [[1]] the inner array goes into the outer one, and the
        // outer one, closed last, becomes the root.
        Json value = std::move(m_open.back().value);
        m_open.pop_back();
        return Put(std::move(value));
    }

    // Hands a finished value to the innermost open container, or makes it the root when none is
    // open. A repeated key overwrites the earlier value in its place: {"a":1,"b":2,"a":3} reads as
    // a 3, then b 2.
    bool Put(Json value)
    {
        if (m_open.empty())
            m_root = std::move(value);
        else if (m_open.back().value.isArray())
            m_open.back().value.Add(std::move(value));
        else
            m_open.back().value.Edit(m_open.back().key) = std::move(value);
        return true;
    }

    std::vector<Container> m_open;
    Json m_root;
    std::string m_error;
};

class JsonWriter {
public:
    static std::string Write(const Json& json, bool indented)
    {
        JsonWriter writer;
        writer.m_indented = indented;
        writer.WriteValue(json, 0);
        return std::move(writer.m_out);
    }

private:
    // Integers are tested before numbers in general, since they are numbers too and a double would
    // round the large ones. What is left at the end is null, a missing value, which is also
    // written as null, or a flag.
    void WriteValue(const Json& json, size_t depth)
    {
        if (const auto* text = std::get_if<std::string>(&json.m_value))
            WriteString(*text);
        else if (json.isObject() || json.isArray())
            WriteContainer(json, depth);
        else if (json.isInteger())
            m_out += std::to_string(json.asLong());
        else if (json.isNumber())
            m_out += std::isfinite(json.asDouble()) ? NumberText(json.asDouble()) : "0";
        else
            m_out += json.isNull() ? "null" : json.asBool() ? "true" : "false";
    }

    void WriteContainer(const Json& json, size_t depth)
    {
        const bool isObject = json.isObject();
        m_out += isObject ? '{' : '[';
        for (size_t i = 0, count = json.size(); i < count; ++i) {
            if (i > 0)
                m_out += ',';
            BreakLine(depth + 1);
            if (isObject) {
                WriteString(json.members()[i].key);
                m_out += m_indented ? " : " : ":";
            }
            WriteValue(isObject ? json.members()[i].value : json[i], depth + 1);
        }
        // An empty container stays {} or [] on one line, even when indenting.
        if (!json.empty())
            BreakLine(depth);
        m_out += isObject ? '}' : ']';
    }

    // Broken UTF-8 is mended, or the document could not be read back.
    void WriteString(std::string_view text)
    {
        // Nearly every text is plain from end to end, and is copied in one go.
        const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; };
        // The bytes before this place are all ASCII, so it can't fall inside a multi-byte
        // character. For a wholly plain text it is the size, and the loop below does not run.
        size_t at = std::ranges::find_if_not(text, isPlain) - text.begin();
        m_out += '"';
        m_out += text.substr(0, at);
        while (at < text.size()) {
            // Next moves `at` past the character it reads, and answers U+FFFD for a broken
            // sequence, which is then written in its place.
            switch (const char32_t c = Utf8::Next(text, at)) {
            case '"': m_out += "\\\""; break;
            case '\\': m_out += "\\\\"; break;
            case '\n': m_out += "\\n"; break;
            case '\r': m_out += "\\r"; break;
            case '\t': m_out += "\\t"; break;
            default:
                if (c < ' ')
                    m_out += fmt::format("\\u{:04x}", static_cast<int>(c));
                else
                    Utf8::Append(m_out, c);
            }
        }
        m_out += '"';
    }

    void BreakLine(size_t depth)
    {
        if (m_indented)
            m_out.append(1, '\n').append(depth * 4, ' ');
    }

    std::string m_out;
    bool m_indented = false;
};

Json Json::Parse(std::string_view text)
{
    // Kept in a local, because the error is asked for after Read has failed.
    JsonReader reader;
    if (auto json = reader.Read(text))
        return std::move(*json);
    throw JsonError(reader.error());
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    return JsonReader().Read(text);
}

std::string Json::Dump() const
{
    return JsonWriter::Write(*this, false);
}

std::string Json::DumpIndented() const
{
    return JsonWriter::Write(*this, true);
}

} // namespace rummage
