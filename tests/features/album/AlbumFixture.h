// The album switched on, from the first level, in its first album's year.
#pragma once

#include "features/album/AlbumFeature.h"
#include "features/album/CollectionManager.h"
#include "profile/album/ProfileCollection.h"
#include "tests/features/FeatureFixture.h"

namespace rummage {

class AlbumFixture : public FeatureFixture {
protected:
    void SetUp() override
    {
        Set("collectibles.isActive", true);
        Set("collectibles.unlockLevel", 1);
        Set("collectibles.freeCards", "cardPackX3");
        Launch();
    }

    void InstallFeatures() override { InstallAlbum(scene()); }

    static CollectionManager& album() { return CollectionManager::instance(); }
    static ProfileCollection& saved() { return CollectionManager::entry(); }

    /// The "collectiblesAction" of each "collectibles" report since the last call.
    std::vector<std::string> TakeActions() { return TakeParameter("collectibles", "collectiblesAction"); }

    /// The running album's cards, in album order.
    static std::vector<Card> AllCards()
    {
        std::vector<Card> cards;
        for (const CardsSet& set : album().currentCollection()->sets)
            cards.insert(cards.end(), set.cards.begin(), set.cards.end());
        return cards;
    }

    /// Claims every card of the running album but those of `except`.
    static void ClaimAllBut(const std::vector<int>& except)
    {
        std::vector<Card> cards = AllCards();
        std::erase_if(cards, [&](const Card& card) { return std::ranges::find(except, card.id) != except.end(); });
        album().ClaimCards(cards, "debug", false, false);
    }
};

} // namespace rummage
