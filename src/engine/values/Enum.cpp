/*
 * Reads the source text of an enumerator list into a table, then finds names by value and values
 * by name by searching it in declared order.
 */
#include "engine/values/Enum.h"

#include "engine/values/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace rummage {

EnumTable::EnumTable(std::string_view declaration)
{
    for (const std::string& member : SplitTrimmed(declaration, ',')) {
        const std::vector<std::string> sides = SplitTrimmed(member, '=');
        // A member without a value follows the one before it, so COMMON, RARE = 5, EPIC gives 0,
        // 5, 6.
        const int next = m_members.empty() ? 0 : m_members.back().value + 1;
        const std::optional<int> value = sides.size() == 1 ? next : ParseInt(sides[1]);
        if (!value)
            throw std::logic_error("The value of a named enumerator must be a plain whole number: " + member);
        m_members.push_back({sides[0], *value});
    }
}

std::string EnumTable::NameOf(int value) const
{
    // When two members share a value, the first declared gives the name.
    const auto found = std::ranges::find(m_members, value, &Member::value);
    return found != m_members.end() ? found->name : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const
{
    name = Trim(name);
    for (const Member& member : m_members) {
        if (member.name.size() == name.size() && EqualsIgnoreCase(member.name, name))
            return member.value;
    }
    return std::nullopt;
}

} // namespace rummage
