/*
 * Keeps the entries in a small list that is searched from the front, with at most one entry for a
 * key.
 */
#include "app/windows/Params.h"

#include "engine/core/TypeName.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace rummage {

Params::Params(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
        Set(entry.key, entry.value);
}

Params& Params::Set(std::string key, std::any value)
{
    // Get wants the exact type, so a literal kept as const char* would make Get<std::string>
    // throw.
    if (const auto* literal = std::any_cast<const char*>(&value))
        value = std::string(*literal);
    else if (const auto* view = std::any_cast<std::string_view>(&value))
        value = std::string(*view);

    // Setting a key again moves it to the end: a, b, then a leaves b, a. An empty key is dropped.
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.key == key; });
    if (!key.empty())
        m_entries.push_back({std::move(key), std::move(value)});
    return *this;
}

const std::any* Params::Find(std::string_view key) const
{
    const auto found = std::ranges::find(m_entries, key, &Entry::key);
    return found == m_entries.end() ? nullptr : &found->value;
}

void Params::ThrowWrongType(std::string_view key, const std::type_info& wanted) const
{
    // The key must be present, as Find's result is used unchecked; Get calls this only after
    // finding a value.
    throw std::logic_error(
        fmt::format("the parameter \"{}\" is a {}, not a {}", key, TypeName(Find(key)->type()), TypeName(wanted)));
}

} // namespace rummage
