/*
 * Loads the catalogue and answers look-ups by id, type and tag. The records live in
 * m_propertiesById; the sorted list and the indexes by type and tag only point into that map, so
 * an entry must not be erased while they refer to it. Placeholders are settled in two steps: an id
 * is drawn at random, and then swapped for its twin in the art that the player has chosen.
 */
#include "level/items/ItemManager.h"

#include "base/JSONUtils.h"
#include "engine/values/Random.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"

#include <algorithm>
#include <cctype>

namespace rummage {

namespace {

constexpr std::string_view NEW_ART_PREFIX = "new_";

std::string DrawId(std::span<const ItemProperties* const> records)
{
    return records.empty() ? "" : records[Random::shared().Next(static_cast<int>(records.size()))]->id;
}

/// As in a dictionary: letter case does not count.
bool ComesBefore(const ItemProperties* a, const ItemProperties* b)
{
    // std::tolower is undefined for negative values other than EOF, so letters pass through as
    // unsigned char.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(a->id, b->id, {}, lower, lower);
}

} // namespace

void ItemManager::Init()
{
    if (JSONUtils::TryLoad(PATH, [this] { Load(); }))
        m_initialized = true;
}

void ItemManager::Load()
{
    const Json catalogue = JSONUtils::LoadResource(PATH);
    if (!catalogue["items"].isArray())
        throw JsonError("there is no list of items");
    for (const Json& record : catalogue["items"].items())
        Add(ItemProperties::FromJson(record));
    // Sorted only when the whole file is in. Being stable, the sort keeps file order for ids that
    // differ in letter case alone, such as Duck and duck.
    std::ranges::stable_sort(m_properties, ComesBefore);
}

void ItemManager::Add(ItemProperties properties)
{
    const std::string id = properties.id;
    // Earlier records are all in m_properties, so its size plus 1 is this one's place in the file:
    // after two good records the message names record 3.
    if (id.empty())
        throw JsonError(fmt::format("record {} has no id", m_properties.size() + 1));
    const auto [entry, added] = m_propertiesById.emplace(id, std::move(properties));
    if (!added)
        throw JsonError(fmt::format("the id '{}' is repeated", id));

    // Nodes of a std::map do not move when others are added, so this pointer can be shared among
    // the indexes.
    const ItemProperties* record = &entry->second;
    m_properties.push_back(record);
    m_propertiesByType[record->type].push_back(record);
    IndexTags(record);
}

void ItemManager::IndexTags(const ItemProperties* record)
{
    for (const std::string& tag : record->tags) {
        // Asked before operator[] below creates the entry, so a tag joins m_tags only the first
        // time.
        if (!m_propertiesByTags.contains(tag))
            m_tags.push_back(tag);
        m_propertiesByTags[tag].push_back(record);
    }
}

bool ItemManager::ReloadTags()
{
    // New tags are gathered here and put in place only after the whole file has been read, so a
    // fault half-way changes nothing. Ids that the catalogue lacks are skipped.
    std::vector<std::pair<ItemProperties*, std::vector<std::string>>> read;
    const bool loaded = JSONUtils::TryLoad(PATH, [&] {
        const Json catalogue = JSONUtils::LoadResource(PATH);
        for (const Json& record : catalogue["items"].items()) {
            if (const auto found = m_propertiesById.find(record["id"].asString()); found != m_propertiesById.end())
                read.emplace_back(&found->second, ItemProperties::FromJson(record).tags);
        }
    });
    if (!loaded)
        return false;
    m_propertiesByTags.clear();
    m_tags.clear();
    for (auto& [record, tags] : read) {
        record->tags = std::move(tags);
        IndexTags(record);
    }
    return true;
}

const ItemProperties* ItemManager::GetProperties(std::string_view id) const
{
    const auto found = m_propertiesById.find(id);
    return found == m_propertiesById.end() ? nullptr : &found->second;
}

std::span<const ItemProperties* const> ItemManager::GetPropertiesByType(ItemType type) const
{
    const auto found = m_propertiesByType.find(type);
    if (found == m_propertiesByType.end())
        return {};
    return found->second;
}

ItemType ItemManager::GetItemType(std::string_view id) const
{
    const ItemProperties* record = GetProperties(id);
    return record ? record->type : ItemType::NORMAL;
}

std::string ItemManager::GetRandomID(ItemType type) const
{
    return DrawId(GetPropertiesByType(type));
}

std::string ItemManager::GetRandomID(std::string_view tag) const
{
    const auto found = m_propertiesByTags.find(tag);
    return found == m_propertiesByTags.end() ? "" : DrawId(found->second);
}

std::string ItemManager::ResolveID(std::string_view id) const
{
    if (id.empty() || id == RANDOM_ID)
        return OverrideItemVersion(GetRandomID(ItemType::NORMAL));
    // The tag is what follows the mark. If no record has it, the draw gives an empty id, which
    // comes back unchanged.
    if (id.front() == PRE_TAG)
        return OverrideItemVersion(GetRandomID(id.substr(1)));
    return OverrideItemVersion(id);
}

std::string ItemManager::OverrideItemVersion(std::string_view id) const
{
    if (!GetProperties(id))
        return std::string(id);
    // A challenge level shows its items as its file names them.
    if (const Level* level = Level::current();
        level && level->isChallengeLevel() && level->state() != Level::State::DONE)
        return std::string(id);

    const ItemVersionOverride choice = Profile::instance().player().itemVersionOverrideVal();
    const bool isNewArt = id.starts_with(NEW_ART_PREFIX);
    std::string twin(id);
    if (choice == ItemVersionOverride::NEW && !isNewArt)
        twin.insert(0, NEW_ART_PREFIX);
    else if (choice == ItemVersionOverride::CLASSIC && isNewArt)
        twin.erase(0, NEW_ART_PREFIX.size());
    // With NEW, duck becomes new_duck; with CLASSIC, new_duck becomes duck. The twin counts only
    // if the catalogue has it.
    return GetProperties(twin) ? twin : std::string(id);
}

} // namespace rummage
