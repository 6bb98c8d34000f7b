// A version of the game: two to four whole numbers between dots.
// A missing number ranks below any other, so 1.2 is older than 1.2.0.
#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace rummage {

struct Version {
    static std::optional<Version> Parse(std::string_view text);

    /// The order of two version texts; unordered when either is none.
    static std::partial_ordering Compare(std::string_view left, std::string_view right);

    auto operator<=>(const Version&) const = default;

    std::vector<int> components;
};

} // namespace rummage
