/*
 * Reads the catalogue of a level set and maps a level index to a level of that set. Below the
 * level count an index stands for itself; past it, the position in the repeating pattern picks a
 * group, and the number of earlier turns of that group picks the level in it.
 */
#include "level/data/LevelCatalogue.h"

#include "engine/values/Json.h"
#include "engine/values/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace rummage {

LevelCatalogue LevelCatalogue::FromJson(const Json& json)
{
    if (!json.isObject())
        throw JsonError("there is no catalogue");

    LevelCatalogue catalogue{json["id"].asString(), json["count"].asInt(), {}};
    for (const auto& [key, numbers] : json["finalLoop"].members()) {
        const auto complexity = ParseInt(key);
        // Without this check, operator[] would append the levels of a repeated key to the earlier
        // group.
        if (!complexity || catalogue.finalLoop.contains(*complexity))
            throw JsonError(fmt::format("the loop group '{}' is repeated or no complexity", key));
        std::vector<int>& group = catalogue.finalLoop[*complexity];
        for (const Json& number : numbers.items())
            group.push_back(number.asInt());
    }
    return catalogue;
}

std::optional<int> LevelCatalogue::Normalize(int index, std::span<const int> pattern) const
{
    if (index < count)
        return index;
    if (finalLoop.empty() || pattern.empty())
        return std::nullopt;

    const int64_t position = int64_t{index} - count;
    const int64_t pass = position / std::ssize(pattern);
    const auto step = pattern.begin() + position % std::ssize(pattern);

    // On a tie the lower complexity wins, as the map is in ascending order and min_element keeps
    // the first.
    const auto distance = [&](const auto& group) { return std::abs(int64_t{group.first} - *step); };
    const auto& [complexity, levels] = *std::ranges::min_element(finalLoop, {}, distance);
    if (levels.empty())
        return std::nullopt;

    // A stand-in group that the pattern never names moves on at the pace of the complexity that it stands in for.
    int64_t stepsPerPass = std::ranges::count(pattern, complexity);
    if (stepsPerPass == 0)
        stepsPerPass = std::ranges::count(pattern, *step);

    // With count 10, pattern {0, 0, 2} and index 14, the position is 4: pass 1, second step. One 0
    // comes before it and each pass has two, so the turn is 1 + 2 * 1 = 3, which in a group of
    // three levels is the first again.
    const int64_t turn = std::count(pattern.begin(), step, *step) + stepsPerPass * pass;
    const int number = levels[turn % std::ssize(levels)];
    return number > 0 ? std::optional(number - 1) : std::nullopt;
}

} // namespace rummage
