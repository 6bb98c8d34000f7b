// Small operations that the whole game shares: random draws, rounding, the case of identifiers, the device.
// Children are found with Object::Find and Component::Bind.
#pragma once

#include "engine/core/Math.h"
#include "engine/values/Enum.h"
#include "engine/values/Random.h"

#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Object;

namespace Utils {

/// Every object of that name from `root` down, depth first, inactive ones included.
std::vector<Object*> FindGameObjects(Object& root, std::string_view name, bool ignoreCase = false);

// Draws use the shared generator, and answer a default value for an empty input.

template <class Range>
std::ranges::range_value_t<Range> GetRandomElement(const Range& range)
{
    if (std::ranges::empty(range))
        return {};
    return *std::next(std::ranges::begin(range), Random::shared().Next(static_cast<int>(std::ranges::size(range))));
}

/// The index drawn from weights that are not empty; the first when all are 0.
size_t GetRandomIndexByWeight(const std::vector<float>& weights);

template <class Range, class Weigh>
std::ranges::range_value_t<Range> GetRandomElementByWeight(const Range& range, Weigh weigh)
{
    std::vector<float> weights;
    for (const auto& element : range)
        weights.push_back(static_cast<float>(std::invoke(weigh, element)));
    if (weights.empty())
        return {};
    return *std::next(std::ranges::begin(range), GetRandomIndexByWeight(weights));
}

/// From a map, or any list of pairs, of key and weight.
template <class Map>
auto GetRandomKeyByWeight(const Map& map)
{
    return GetRandomElementByWeight(map, [](const auto& entry) { return entry.second; }).first;
}

template <class List>
void Shuffle(List& list)
{
    Random::shared().Shuffle(list);
}

/// The same keys with their values dealt anew; one seed always deals them the same way.
template <class Map>
Map ShuffleDictionaryValues(Map map, int seed)
{
    std::vector<std::remove_cvref_t<decltype(map.begin()->second)>> values;
    for (auto& entry : map)
        values.push_back(std::move(entry.second));
    Random(seed).Shuffle(values);
    for (auto value = values.begin(); auto& entry : map)
        entry.second = std::move(*value++);
    return map;
}

/// The nearest multiple of `interval`; an exact half goes to the even multiple. 0 for an interval of 0.
int RoundToNearest(int value, int interval);
float RoundToNearest(float value, float interval);
double RoundToNearest(double value, double interval);

/// "level10Chest" gives "Level 10 Chest".
std::string ToTitleCase(std::string_view text);
/// "in out cubic" gives "InOutCubic".
std::string ToPascalCase(std::string_view text);
/// "in out cubic" gives "inOutCubic".
std::string ToCamelCase(std::string_view text);
/// "inOutCubic" gives "in_out_cubic", and "level10" gives "level_1_0".
std::string ToSnakeCase(std::string_view text);
std::string ToKebabCase(std::string_view text);
/// The first `length` characters and an ellipsis, when there are more.
std::string Truncate(std::string_view text, int length);
/// Lower case without "_", "-", blanks and apostrophes, to compare identifiers leniently.
std::string NormalizedString(std::string_view text);
/// "ff8000", without alpha.
std::string ColorToHex(Color color);

NAMED_ENUM(EDeviceType, PHONE, TABLET, PC);
inline constexpr float TABLET_DIAGONAL_INCHES = 7;

bool IsTablet();
EDeviceType GetDeviceType();
/// "PHONE", "TABLET" or "PC".
std::string GetDeviceTypeAsString();
/// 60, or 90 on a screen that shows that evenly and 60 not.
int GetOptimizedTargetFrameRate();

/// Opens the device's mail program on a new message.
void SendEmail(std::string_view to, std::string_view subject, std::string_view body = {});

} // namespace Utils
} // namespace rummage
