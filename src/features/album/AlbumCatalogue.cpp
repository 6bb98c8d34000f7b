/*
 * Reads the album's collections, sets, cards, packs and wild cards from JSON and answers lookups
 * by id. Loading replaces all earlier content; each collection pulls in its sets from files of
 * their own. Where an id is repeated within a list, the first entry stays. Lookups return pointers
 * into the catalogue's own vectors, so they must not be kept across another load.
 */
#include "features/album/AlbumCatalogue.h"

#include "app/strings/StringManager.h"
#include "base/JSONUtils.h"
#include "engine/values/Json.h"
#include "profile/album/ProfileCollection.h"

#include <algorithm>

namespace rummage {
namespace {

bool Owns(const std::vector<ProfileCard>& owned, int cardId)
{
    return std::ranges::find(owned, cardId, &ProfileCard::id) != owned.end();
}

/// Appends unless an element of the same id is there already.
template <class T, class Id>
void AddFirst(std::vector<T>& list, T element, Id T::*id)
{
    if (std::ranges::find(list, element.*id, id) == list.end())
        list.push_back(std::move(element));
}

} // namespace

std::string Card::localizedName() const
{
    return StringManager::GetString(name);
}

// Negative puts `a` first. Cards not owned come before owned ones; the former run by rising set
// id, the latter by falling. Sets 2 and 5 give 2 - 5 = -3 when neither is owned, and 5 - 2 = 3
// when both are. Cards of one set that are alike in ownership compare equal.
int Card::Compare(const Card& a, const Card& b, const std::vector<ProfileCard>& owned)
{
    const bool hasA = Owns(owned, a.id);
    const bool hasB = Owns(owned, b.id);
    if (hasA != hasB)
        return hasA ? 1 : -1;
    return hasA ? b.setId - a.setId : a.setId - b.setId;
}

std::string CardsSet::localizedName() const
{
    return StringManager::GetString(name);
}

// Null when the set has no such card. The pointer lasts only as long as `cards` stays unchanged.
const Card* CardsSet::FindCard(int cardId) const
{
    const auto card = std::ranges::find(cards, cardId, &Card::id);
    return card != cards.end() ? &*card : nullptr;
}

// Counts from 1, so the third card gives 2 + 1 = 3, and 0 is free to mean that the card is not in
// the set.
int CardsSet::PlaceOf(int cardId) const
{
    const auto card = std::ranges::find(cards, cardId, &Card::id);
    return card != cards.end() ? static_cast<int>(card - cards.begin()) + 1 : 0;
}

CardsSet AlbumCatalogue::LoadSet(const Json& file)
{
    CardsSet set{.id = file["id"].asInt(),
        .name = file["name"].asString(),
        .colorIndex = file["colorIndex"].asInt(),
        .reward = file["reward"].asString(),
        .icon = file["icon"].asString(),
        .cards = {}};
    for (const Json& entry : file["cards"].items()) {
        // The set id is copied from the enclosing set rather than read from the entry, which lets
        // Compare order cards without their set.
        AddFirst(set.cards,
            Card{.id = entry["id"].asInt(),
                .name = entry["name"].asString(),
                .tier = entry["tier"].asInt(),
                .setId = set.id,
                .icon = entry["icon"].asString()},
            &Card::id);
    }
    return set;
}

CardsCollection AlbumCatalogue::LoadCollection(const Json& entry)
{
    CardsCollection album;
    for (const Json& set : entry["sets"].items()) {
        const std::string path = std::string(SET_FOLDER) + set["path"].asString();
        // The id is known only once the set's file is read, so a repeated set is loaded in full
        // and then dropped.
        AddFirst(album.sets, LoadSet(JSONUtils::LoadResource(path)), &CardsSet::id);
    }
    album.id = entry["id"].asInt();
    album.panelIllustrationPath = entry["panelIllustration"].asString();
    album.introPopupIllustrationPath = entry["introPopupIllustrationPath"].asString();
    album.firstTierReward = entry["firstTierReward"].asString();
    album.secondTierReward = entry["secondTierReward"].asString();
    album.startTime = JSONUtils::DecodeDate(entry["startTime"], DateTime::MIN);
    album.endTime = JSONUtils::DecodeDate(entry["endTime"], DateTime::MIN);
    // Counted after repeats are gone, so they do not inflate the total.
    for (const CardsSet& set : album.sets)
        album.cardCount += static_cast<int>(set.cards.size());
    return album;
}

void AlbumCatalogue::Load(const Json& file)
{
    // Emptied first, because AddFirst would otherwise keep old entries over new ones of the same
    // id.
    m_collections.clear();
    m_packs.clear();
    m_wildCards.clear();
    m_duplicateProducts.clear();
    for (const Json& entry : file["collections"].items())
        AddFirst(m_collections, LoadCollection(entry), &CardsCollection::id);
    for (const Json& entry : file["cardPacks"].items()) {
        CardsPack pack{.id = entry["id"].asString(), .numberOfCards = entry["numberOfCards"].asInt(), .rarities = {}};
        // Rarities count from 1 but the vector from 0: probabilityRarity3 ends up in rarities[2].
        for (int rarity = 1; rarity <= 5; ++rarity)
            pack.rarities.push_back(entry["probabilityRarity" + std::to_string(rarity)].asInt());
        AddFirst(m_packs, std::move(pack), &CardsPack::id);
    }
    for (const Json& entry : file["wildCards"].items())
        AddFirst(m_wildCards, WildCard{entry["id"].asString(), entry["cardRarity"].asInt()}, &WildCard::id);
    // These have no id to compare, so all are kept in the order of the file.
    for (const Json& entry : file["duplicateProducts"].items())
        m_duplicateProducts.push_back({entry["price"].asInt(), entry["reward"].asString()});
}

// Null when the id is unknown, which callers have to check.
const CardsCollection* AlbumCatalogue::FindCollection(int id) const
{
    const auto album = std::ranges::find(m_collections, id, &CardsCollection::id);
    return album != m_collections.end() ? &*album : nullptr;
}

const CardsPack* AlbumCatalogue::FindPack(std::string_view id) const
{
    const auto pack = std::ranges::find(m_packs, id, &CardsPack::id);
    return pack != m_packs.end() ? &*pack : nullptr;
}

} // namespace rummage
