// What the album is made of: timed albums of card sets, the packs that draw cards by rarity, the wild cards and the
// chests of the duplicates shop. Read once from the built-in files and never changed; what the player owns is in
// ProfileCollection.
#pragma once

#include "engine/values/DateTime.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Json;
struct ProfileCard;

/// One card of a set.
struct Card {
    int id = 0;       ///< Unique in its album.
    std::string name; ///< A string id.
    int tier = 0;     ///< The rarity, 1 (commonest) to 5.
    int setId = 0;
    std::string icon; ///< A picture.

    /// The name in the current language.
    std::string localizedName() const;

    /// The order of cards of one rarity: those missing first, from the lowest set up, then those owned, from the
    /// highest set down. Negative when `a` comes first.
    static int Compare(const Card& a, const Card& b, const std::vector<ProfileCard>& owned);
};

struct CardsSet {
    int id = 0;
    std::string name;   ///< A string id.
    int colorIndex = 0; ///< Into the album's colour lists, from 1.
    std::string reward; ///< The reward table granted once the set is complete.
    std::string icon;
    std::vector<Card> cards; ///< In file order: a card's place in its set is its place here.

    std::string localizedName() const;
    const Card* FindCard(int cardId) const;
    /// 1 for the first card; 0 when the set lacks it.
    int PlaceOf(int cardId) const;
};

/// One album.
struct CardsCollection {
    int id = 0;
    std::vector<CardsSet> sets; ///< In file order.
    DateTime startTime;         ///< It runs while start <= now < end, UTC.
    DateTime endTime;
    std::string panelIllustrationPath;
    std::string introPopupIllustrationPath;
    std::string firstTierReward;
    std::string secondTierReward;
    int cardCount = 0;

    bool RunsAt(DateTime utcNow) const { return startTime <= utcNow && utcNow < endTime; }
};

/// A kind of card pack.
struct CardsPack {
    std::string id; ///< "cardPackX2" to "cardPackX5" are the ones that rewards open.
    int numberOfCards = 0;
    /// The relative weights of rarities 1 to 5; they need not add up to 100.
    std::vector<int> rarities;
};

struct WildCard {
    std::string id;
    int cardRarity = 0;
};

/// A chest of the duplicates shop.
struct DuplicateProduct {
    int price = 0; ///< In duplicates currency.
    std::string reward;
};

class AlbumCatalogue {
public:
    static constexpr std::string_view CONFIG_PATH = "JSON/Collectibles/Collectibles.json";
    /// Set files lie here, by the paths that the albums give.
    static constexpr std::string_view SET_FOLDER = "JSON/Collectibles/";

    /// Of `file`, in the form of CONFIG_PATH. Of two entries with one id, the first counts. Throws a JsonError when a
    /// file cannot be read.
    void Load(const Json& file);

    const std::vector<CardsCollection>& collections() const { return m_collections; }
    const CardsCollection* FindCollection(int id) const;
    const CardsPack* FindPack(std::string_view id) const;
    const std::vector<WildCard>& wildCards() const { return m_wildCards; }
    const std::vector<DuplicateProduct>& duplicateProducts() const { return m_duplicateProducts; }

    static CardsSet LoadSet(const Json& file);
    static CardsCollection LoadCollection(const Json& entry);

private:
    std::vector<CardsCollection> m_collections;
    std::vector<CardsPack> m_packs;
    std::vector<WildCard> m_wildCards;
    std::vector<DuplicateProduct> m_duplicateProducts;
};

} // namespace rummage
