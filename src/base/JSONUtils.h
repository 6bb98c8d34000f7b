// Loads built-in JSON files, and fixes the JSON form of dates, money, vectors, colours and enumerations.
// Saved profiles depend on these forms. A decoder answers its fallback for a missing or null node.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/values/DateTime.h"
#include "engine/values/Decimal.h"
#include "engine/values/Enum.h"
#include "engine/values/Json.h"

namespace rummage {

/// Red, green, blue and alpha, each 0 to 255.
using Color32 = glm::vec<4, uint8_t>;

namespace JSONUtils {

/// The built-in file of that name ("JSON/UI/Screens.json"), every module's share merged; null when there is none.
/// The extension may be any, but must be there. Throws a JsonError, naming the file, when one does not parse.
Json LoadResource(std::string_view filename);
/// Objects merge member by member, arrays append, and anything else but null replaces.
void Merge(Json& target, const Json& share);
void LogLoadError(std::string_view filename, const JsonError& error);
/// Runs `load`, which reads the built-in file `filename`. A JsonError is logged, and answers false: a manager whose
/// file is broken stays empty, and the game plays on without it.
template <class Load>
bool TryLoad(std::string_view filename, Load&& load)
{
    try {
        load();
        return true;
    } catch (const JsonError& error) {
        LogLoadError(filename, error);
        return false;
    }
}

/// "yyyyMMddHHmmss". Reading also takes it without seconds or time, and with separators.
Json EncodeDate(DateTime date);
DateTime DecodeDate(const Json& node, DateTime fallback = {});
/// Seconds since 1970, of a date in universal time.
Json EncodeTimestamp(DateTime date);
DateTime DecodeTimestamp(const Json& node, DateTime fallback = {});
/// Seconds.
Json EncodeTimeSpan(TimeSpan span);
TimeSpan DecodeTimeSpan(const Json& node, TimeSpan fallback = {});
/// A text, rounded to four places.
Json EncodeDecimal(Decimal value);
Decimal DecodeDecimal(const Json& node, Decimal fallback = {});

// One text of parts joined by ",". A wrong count gives the fallback; a part that is no number throws a JsonError.
Json EncodeVector2(Vec2 value);
Vec2 DecodeVector2(const Json& node, Vec2 fallback = Vec2(0));
Json EncodeVector2Int(glm::ivec2 value);
glm::ivec2 DecodeVector2Int(const Json& node, glm::ivec2 fallback = glm::ivec2(0));
Json EncodeVector3(Vec3 value);
Vec3 DecodeVector3(const Json& node, Vec3 fallback = Vec3(0));
Json EncodeVector3Int(glm::ivec3 value);
glm::ivec3 DecodeVector3Int(const Json& node, glm::ivec3 fallback = glm::ivec3(0));
/// Euler angles in degrees.
Json EncodeQuaternion(Quat rotation);
Quat DecodeQuaternion(const Json& node);
/// x, y, width, height.
Json EncodeRect(const Rect& rect);
Rect DecodeRect(const Json& node, const Rect& fallback = {});
Json EncodeColor(Color color);
Color DecodeColor(const Json& node, Color fallback = CLEAR);

/// Bytes joined by ",". Reading also takes "#RGB" to "#RRGGBBAA", and never throws.
Json EncodeColor32(Color32 color);
Color32 DecodeColor32(const Json& node, Color32 fallback = Color32(0));

std::string EnumNameToKey(std::string_view name);
std::optional<int> FindEnumKey(const EnumTable& table, std::string_view key);

/// IN_OUT_CUBIC gives "inOutCubic" and GROUP_1_A "group1A"; a value that is no member gives its number.
template <NamedEnum T>
std::string EnumToKey(T value)
{
    return EnumNameToKey(EnumName(value));
}

/// The member of that key, or the value of a single digit.
template <NamedEnum T>
std::optional<T> KeyToEnum(std::string_view key)
{
    const auto value = FindEnumKey(EnumTable::Of<T>(), key);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <NamedEnum T>
Json EncodeEnum(T value)
{
    return EnumToKey(value);
}

template <NamedEnum T>
T DecodeEnum(const Json& node, T fallback = {})
{
    return KeyToEnum<T>(node.asString()).value_or(fallback);
}

} // namespace JSONUtils
} // namespace rummage
