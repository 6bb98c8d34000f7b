// The members of a Json object, and their index by name.
#include "engine/values/Json.h"

#include <unordered_map>

namespace rummage {
namespace {

/// Below this many members a search is quicker than an index, and most objects are such small records.
constexpr size_t INDEXED_FROM = 32;
/// A small record would otherwise move three times as it fills.
constexpr size_t FIRST_CAPACITY = 8;

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

} // namespace

struct Json::Members::Index {
    std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> places;
};

Json::Members::Members() = default;
Json::Members::Members(Members&& other) noexcept = default;
Json::Members& Json::Members::operator=(Members&& other) noexcept = default;
Json::Members::~Members() = default;

Json::Members::Members(const Members& other)
    : m_list(other.m_list), m_index(other.m_index ? std::make_unique<Index>(*other.m_index) : nullptr)
{
}

Json::Members& Json::Members::operator=(const Members& other)
{
    return *this = Members(other);
}

std::span<const Json::Member> Json::Members::all() const
{
    return m_list;
}

const Json* Json::Members::Find(std::string_view key) const
{
    const auto place = PlaceOf(key);
    return place ? &m_list[*place].value : nullptr;
}

Json& Json::Members::Edit(std::string_view key)
{
    if (const auto place = PlaceOf(key))
        return m_list[*place].value;
    if (m_list.empty())
        m_list.reserve(FIRST_CAPACITY);
    m_list.push_back({std::string(key), {}});
    if (m_index) {
        m_index->places.emplace(m_list.back().key, m_list.size() - 1);
    } else if (m_list.size() >= INDEXED_FROM) {
        m_index = std::make_unique<Index>();
        for (size_t place = 0; place < m_list.size(); ++place)
            m_index->places.emplace(m_list[place].key, place);
    }
    return m_list.back().value;
}

bool Json::Members::Remove(std::string_view key)
{
    const auto place = PlaceOf(key);
    if (!place)
        return false;
    // Before the erase, which may take the text that `key` looks at.
    if (m_index) {
        m_index->places.erase(m_index->places.find(key));
        for (auto& [name, later] : m_index->places)
            later -= later > *place ? 1 : 0;
    }
    m_list.erase(m_list.begin() + static_cast<ptrdiff_t>(*place));
    return true;
}

std::optional<size_t> Json::Members::PlaceOf(std::string_view key) const
{
    if (m_index) {
        const auto found = m_index->places.find(key);
        return found != m_index->places.end() ? std::optional(found->second) : std::nullopt;
    }
    for (size_t place = 0; place < m_list.size(); ++place) {
        if (m_list[place].key == key)
            return place;
    }
    return std::nullopt;
}

} // namespace rummage
