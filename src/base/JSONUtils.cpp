/*
 * Converts values to and from the text or numbers that stand for them in JSON, and builds one tree
 * from all files that share a resource name. Most vector, rectangle and colour codecs go through
 * EncodeParts and DecodeParts and so agree on separator and rounding, while timestamps build on
 * the time span codec. Decoders test the form of a node before they use it, and answer the
 * fallback where it does not fit. LoadResource parses each located file and folds it in with
 * Merge.
 */
#include "base/JSONUtils.h"

#include "base/Utils.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "engine/values/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage::JSONUtils {
namespace {

constexpr std::string_view DATE_FORMAT = "yyyyMMddHHmmss";
constexpr int DECIMAL_PLACES = 4;

Json ParseFile(const std::filesystem::path& path)
{
    try {
        // A file that gives no content is parsed as empty text.
        return Json::Parse(Assets::ReadAt(path).value_or(""));
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

std::string PartText(float part)
{
    // Rounds before writing, so 0.123456 becomes 0.1235.
    return NumberText(static_cast<float>(RoundHalfEven(part, DECIMAL_PLACES)));
}

std::string PartText(int part)
{
    return std::to_string(part);
}

template <class Vector>
Json EncodeParts(Vector vector)
{
    std::vector<std::string> parts;
    for (int i = 0; i < Vector::length(); ++i)
        parts.push_back(PartText(vector[i]));
    return Join(parts, ",");
}

/// None for a wrong number of parts.
template <int COUNT, class T>
std::optional<glm::vec<COUNT, T>> DecodeParts(const Json& node, std::optional<T> (*parse)(std::string_view))
{
    const std::vector<std::string> parts = Split(node.asString(), ',');
    // The count is tested before any part is parsed, so a wrong count never throws, whatever the
    // parts hold. DecodeColor relies on this to try three parts and then four.
    if (parts.size() != COUNT)
        return std::nullopt;
    glm::vec<COUNT, T> vector;
    for (int i = 0; i < COUNT; ++i) {
        const std::optional<T> part = parse(parts[i]);
        if (!part)
            throw JsonError(fmt::format("\"{}\" is not a number", parts[i]));
        vector[i] = *part;
    }
    return vector;
}

// The text must start with "#", which the caller checks. Up to five characters is the short form,
// whose digits are doubled: "#F80" becomes "#FF8800".
std::optional<Color32> ParseHexColor(std::string_view text)
{
    std::string full = "#";
    for (const char digit : text.substr(1))
        full.append(text.size() <= 5 ? 2 : 1, digit);
    const std::optional<Color> color = ParseColor(full);
    // Rounds first, because the cast alone would cut a channel of 127.999 down to 127.
    return color ? std::optional(Color32(glm::round(*color * 255.f))) : std::nullopt;
}

std::optional<Color32> ParseByteColor(std::string_view text)
{
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 3 && parts.size() != 4)
        return std::nullopt;
    // Starts at 255 throughout, so three parts give an opaque colour.
    Color32 color(255);
    for (int i = 0; i < Count(parts); ++i) {
        // A part that is no number becomes -1, and the range test rejects it just as it does 256.
        const int channel = ParseInt(parts[i]).value_or(-1);
        if (channel < 0 || channel > 255)
            return std::nullopt;
        color[i] = static_cast<uint8_t>(channel);
    }
    return color;
}

} // namespace

Json LoadResource(std::string_view filename)
{
    // Drops everything up to the first "/Resources/", so "Assets/Resources/UI/A.txt" is looked up
    // as "UI/A.json".
    constexpr std::string_view RESOURCES = "/Resources/";
    if (const size_t at = filename.find(RESOURCES); at != filename.npos)
        filename.remove_prefix(at + RESOURCES.size());
    const size_t dot = filename.rfind('.');
    if (dot == filename.npos)
        throw std::invalid_argument(fmt::format("The resource name \"{}\" has no extension", filename));

    Json root;
    for (const auto& path : Assets::Locate(std::string(filename.substr(0, dot)) + ".json")) {
        // Files are folded in the order Locate gives them, so a later file's plain values win over
        // an earlier one's.
        if (root.isNull())
            root = ParseFile(path);
        else
            Merge(root, ParseFile(path));
    }
    return root;
}

// Merging {"a": 2, "b": [2]} into {"a": 1, "b": [1]} gives {"a": 2, "b": [1, 2]}. Where the two
// kinds differ, such as an array against an object, the share replaces the target whole.
void Merge(Json& target, const Json& share)
{
    if (target.isObject() && share.isObject()) {
        for (const auto& [key, value] : share.members())
            Merge(target.Edit(key), value);
    } else if (target.isArray() && share.isArray()) {
        for (const Json& item : share.items())
            target.Add(item);
    } else if (!share.isNull()) {
        target = share;
    }
}

void LogLoadError(std::string_view filename, const JsonError& error)
{
    Log::Error("Cannot load {}: {}", filename, error.what());
}

Json EncodeDate(DateTime date)
{
    return date.ToString(DATE_FORMAT);
}

DateTime DecodeDate(const Json& node, DateTime fallback)
{
    std::string digits(Trim(node.asString()));
    // "2024-03-05 14:30" shrinks to 12 digits, which are read with the format cut to the same
    // length. Other characters stay and count, so a "T" before a full time makes 15 and gives the
    // fallback.
    std::erase_if(digits, [](char c) { return Contains("-_/\\ :", {&c, 1}); });
    if (digits.size() != 8 && digits.size() != 12 && digits.size() != 14)
        return fallback;
    return DateTime::ParseExact(digits, DATE_FORMAT.substr(0, digits.size())).value_or(fallback);
}

Json EncodeTimestamp(DateTime date)
{
    return EncodeTimeSpan(date - DateTime::UNIX_EPOCH);
}

DateTime DecodeTimestamp(const Json& node, DateTime fallback)
{
    // An unreadable node comes back as TimeSpan::MAX and has to pass the same test as the rest:
    // the date counts only if taking the epoch off again gives the same span.
    const TimeSpan span = DecodeTimeSpan(node, TimeSpan::MAX);
    const DateTime date = DateTime::UNIX_EPOCH + span;
    return date - DateTime::UNIX_EPOCH == span ? date : fallback;
}

Json EncodeTimeSpan(TimeSpan span)
{
    return span.totalSeconds();
}

TimeSpan DecodeTimeSpan(const Json& node, TimeSpan fallback)
{
    // The comparison is also false for NaN. The text is tested as well, so that a node without
    // text gives the fallback instead of a span made from its number.
    const bool fits = std::abs(node.asDouble()) < TimeSpan::MAX.totalSeconds();
    return fits && !node.asString().empty() ? TimeSpan::FromSeconds(node.asDouble()) : fallback;
}

Json EncodeDecimal(Decimal value)
{
    return value.Round(DECIMAL_PLACES).ToString();
}

Decimal DecodeDecimal(const Json& node, Decimal fallback)
{
    return Decimal::Parse(node.asString()).value_or(fallback);
}

Json EncodeVector2(Vec2 value)
{
    return EncodeParts(value);
}

Vec2 DecodeVector2(const Json& node, Vec2 fallback)
{
    return DecodeParts<2>(node, ParseFloat).value_or(fallback);
}

Json EncodeVector2Int(glm::ivec2 value)
{
    return EncodeParts(value);
}

glm::ivec2 DecodeVector2Int(const Json& node, glm::ivec2 fallback)
{
    return DecodeParts<2>(node, ParseInt).value_or(fallback);
}

Json EncodeVector3(Vec3 value)
{
    return EncodeParts(value);
}

Vec3 DecodeVector3(const Json& node, Vec3 fallback)
{
    return DecodeParts<3>(node, ParseFloat).value_or(fallback);
}

Json EncodeVector3Int(glm::ivec3 value)
{
    return EncodeParts(value);
}

glm::ivec3 DecodeVector3Int(const Json& node, glm::ivec3 fallback)
{
    return DecodeParts<3>(node, ParseInt).value_or(fallback);
}

Json EncodeQuaternion(Quat rotation)
{
    return EncodeVector3(ToEuler(rotation));
}

Quat DecodeQuaternion(const Json& node)
{
    // There is no fallback to pass: a missing node or a wrong count decodes as three zero angles,
    // which is no rotation.
    return FromEuler(DecodeVector3(node));
}

Json EncodeRect(const Rect& rect)
{
    return EncodeParts(Vec4(rect.min, rect.size()));
}

Rect DecodeRect(const Json& node, const Rect& fallback)
{
    const auto parts = DecodeParts<4>(node, ParseFloat);
    // The last two parts are a size, so "1,2,3,4" gives a minimum of (1, 2) and a maximum of (4,
    // 6).
    return parts ? Rect{{parts->x, parts->y}, {parts->x + parts->z, parts->y + parts->w}} : fallback;
}

Json EncodeColor(Color color)
{
    return EncodeParts(color);
}

Color DecodeColor(const Json& node, Color fallback)
{
    const auto opaque = DecodeParts<3>(node, ParseFloat);
    // Three parts take an alpha of 1; only when the count is not three are four parts tried.
    return opaque ? Color(*opaque, 1) : DecodeParts<4>(node, ParseFloat).value_or(fallback);
}

Json EncodeColor32(Color32 color)
{
    return EncodeParts(glm::ivec4(color));
}

Color32 DecodeColor32(const Json& node, Color32 fallback)
{
    const std::string text = node.asString();
    return (text.starts_with('#') ? ParseHexColor(text) : ParseByteColor(text)).value_or(fallback);
}

std::string EnumNameToKey(std::string_view name)
{
    // Spaces mark the words for ToCamelCase: IN_OUT_CUBIC reaches it as "in out cubic".
    return Utils::ToCamelCase(Replace(ToLower(name), "_", " "));
}

std::optional<int> FindEnumKey(const EnumTable& table, std::string_view key)
{
    if (const auto value = table.ValueOf(Utils::ToSnakeCase(key)))
        return value;
    // Snake case splits every digit, so a name such as LEVEL_10 is found only by its key.
    for (const auto& [name, value] : table.members()) {
        if (EnumNameToKey(name) == key)
            return value;
    }
    // Last resort, for one character only, so "12" is not taken as a number. The digit is not
    // checked against the table and may give a value that no member has.
    return key.size() == 1 ? ParseInt(key) : std::nullopt;
}

} // namespace rummage::JSONUtils
