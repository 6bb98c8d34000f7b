/*
 * Remembers by id which packs were claimed and which were presented. The queries only search,
 * while both setters go through FindOrAdd, so an entry comes into being at the first write, even
 * when the value written is false. An id without an entry reads as false.
 */
#include "profile/economy/ProfilePacks.h"

#include "profile/Fields.h"

#include <algorithm>
#include <limits>

namespace rummage {

void ProfilePackEntry::List(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("isClaimed", isClaimed);
    fields.Add("isPresented", isPresented);
}

void ProfilePacks::List(Fields& fields)
{
    fields.Keyed("packs", m_packs, &ProfilePackEntry::id);
    // The start level counts from 1 and this is an index, so the default is 199. A negative level
    // from the file is raised to 0.
    fields.Optional("level", level, ITEM_PACKS_START_LEVEL - 1);
    if (fields.isLoading())
        level = std::max(level, 0);
    // The default cannot be mistaken for a real `level` + 1, which is at least 1 once the level
    // has been held at 0 or more.
    fields.Add("firstOpenPackLevel", firstOpenPackLevel, std::numeric_limits<int>::min());
}

bool ProfilePacks::isClaimed(std::string_view packId) const
{
    const auto pack = std::ranges::find(m_packs, packId, &ProfilePackEntry::id);
    return pack != m_packs.end() && pack->isClaimed;
}

bool ProfilePacks::isPresented(std::string_view packId) const
{
    const auto pack = std::ranges::find(m_packs, packId, &ProfilePackEntry::id);
    return pack != m_packs.end() && pack->isPresented;
}

void ProfilePacks::Claim(std::string_view packId, bool value)
{
    FindOrAdd(packId).isClaimed = value;
}

void ProfilePacks::Present(std::string_view packId, bool value)
{
    FindOrAdd(packId).isPresented = value;
}

// The reference points into the vector, and adding another pack may invalidate it. Use it at once,
// as Claim and Present do.
ProfilePackEntry& ProfilePacks::FindOrAdd(std::string_view packId)
{
    const auto pack = std::ranges::find(m_packs, packId, &ProfilePackEntry::id);
    return pack != m_packs.end() ? *pack : m_packs.emplace_back(std::string(packId));
}

} // namespace rummage
