/*
 * Turns dotted version texts into lists of numbers that compare one by one, so 1.10 ranks above
 * 1.9.
 */
#include "backend/Version.h"

#include "engine/values/Strings.h"

namespace rummage {

std::optional<Version> Version::Parse(std::string_view text)
{
    Version version;
    for (const std::string& part : Split(text, '.')) {
        const std::optional<int> number = ParseInt(part);
        if (!number || *number < 0)
            return std::nullopt;
        version.components.push_back(*number);
    }
    if (version.components.size() < 2 || version.components.size() > 4)
        return std::nullopt;
    return version;
}

std::partial_ordering Version::Compare(std::string_view left, std::string_view right)
{
    const std::optional<Version> a = Parse(left), b = Parse(right);
    // Every <, <=, ==, >= or > test of an unordered result against 0 is false, so an unreadable
    // version satisfies none of them.
    if (!a || !b)
        return std::partial_ordering::unordered;
    return *a <=> *b;
}

} // namespace rummage
