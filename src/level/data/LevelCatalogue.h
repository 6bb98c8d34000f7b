// The index of a set of levels (Levels.json), and the final loop that goes on for ever after its last level.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rummage {

class Json;

struct LevelCatalogue {
    std::string id;
    int count = 0;
    /// For each complexity, the levels (counted from 1) that the loop takes in turn.
    std::map<int, std::vector<int>> finalLoop;

    /// Throws a JsonError unless it is an object whose loop groups have whole numbers for keys.
    static LevelCatalogue FromJson(const Json& json);

    /// The level of this set that a level index plays. Past the last one, each step of `pattern` names a complexity
    /// and takes the next level of the nearest group. None when that group is empty.
    std::optional<int> Normalize(int index, std::span<const int> pattern) const;
};

} // namespace rummage
