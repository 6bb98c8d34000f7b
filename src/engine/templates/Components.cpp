/*
 * Holds two tables per run, one from class name and one from attribute name, to the functions that
 * make and detect a component; registering a key again replaces its earlier entry.
 */
#include "engine/templates/Components.h"

#include "engine/core/PerRun.h"

#include <map>

namespace rummage {
namespace {

using Kinds = std::map<std::string, Components::Kind, std::less<>>;
PerRun<Kinds> s_named;
PerRun<Kinds> s_implied;

const Components::Kind* Lookup(const Kinds& kinds, std::string_view key)
{
    const auto found = kinds.find(key);
    // Map entries stay put, so the pointer remains good when other kinds are added.
    return found == kinds.end() ? nullptr : &found->second;
}

} // namespace

void Components::Add(std::string name, Kind kind)
{
    s_named->insert_or_assign(std::move(name), kind);
}

void Components::AddImplied(std::string_view attribute, Kind kind)
{
    s_implied->insert_or_assign(std::string(attribute), kind);
}

const Components::Kind* Components::Named(std::string_view name)
{
    return Lookup(*s_named, name);
}

const Components::Kind* Components::ImpliedBy(std::string_view attribute)
{
    return Lookup(*s_implied, attribute);
}

} // namespace rummage
