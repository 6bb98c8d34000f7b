/*
 * Checks how the album catalogue is read from JSON and how cards are ordered, then checks the
 * album data that the game ships. The first two tests need no game, since they build cards by hand
 * or parse a few lines of JSON. The shipped albums are tested in a launched game, because their
 * rewards and colours are looked up in other managers.
 */
#include "features/album/AlbumCatalogue.h"
#include "base/JSONUtils.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Json.h"
#include "profile/album/ProfileCollection.h"
#include "tests/features/album/AlbumFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace rummage {
namespace {

using testing::ElementsAre;

TEST(AlbumCatalogueTest, CardsOfOneRarityRankMissingFromTheLowestSetThenOwnedFromTheHighest)
{
    // x and z are missing, in sets 1 and 2, so they come first with the lower set ahead. w and y
    // are owned, in sets 3 and 2, and there the higher set leads. That gives the ids 2, 4, 1, 3.
    const Card w{.id = 1, .name = {}, .tier = 1, .setId = 3, .icon = {}};
    const Card x{.id = 2, .name = {}, .tier = 1, .setId = 1, .icon = {}};
    const Card y{.id = 3, .name = {}, .tier = 1, .setId = 2, .icon = {}};
    const Card z{.id = 4, .name = {}, .tier = 1, .setId = 2, .icon = {}};
    const std::vector<ProfileCard> owned{{.id = 1, .count = 1, .isViewed = false, .collectedDate = {}},
        {.id = 3, .count = 1, .isViewed = false, .collectedDate = {}}};
    std::vector<Card> cards{w, x, y, z};
    std::ranges::stable_sort(cards, [&](const Card& a, const Card& b) { return Card::Compare(a, b, owned) < 0; });
    std::vector<int> ids;
    for (const Card& card : cards)
        ids.push_back(card.id);
    EXPECT_THAT(ids, ElementsAre(2, 4, 1, 3));
}

TEST(AlbumCatalogueTest, TheFirstOfTwoEntriesWithOneIdCounts)
{
    // The repeated id 1 is dropped, so tier 2 stands and card 2 moves up to place 2, counted from
    // one. Cards take their setId from the set around them.
    const CardsSet set = AlbumCatalogue::LoadSet(Json::Parse(R"({"id": 7, "cards": [
        {"id": 1, "tier": 2}, {"id": 1, "tier": 5}, {"id": 2, "tier": 1}]})"));
    ASSERT_EQ(set.cards.size(), 2u);
    EXPECT_EQ(set.cards[0].tier, 2);
    EXPECT_EQ(set.cards[1].setId, 7);
    EXPECT_EQ(set.PlaceOf(2), 2);

    AlbumCatalogue catalogue;
    // Packs and collections follow the same rule as cards: the later entry with a known id is
    // ignored whole. A pack without rarities still gets five zeros, one for each rarity.
    catalogue.Load(Json::Parse(R"({"cardPacks": [{"id": "p", "numberOfCards": 2}, {"id": "p", "numberOfCards": 9}],
        "collections": [{"id": 4, "startTime": "2026-03-01 10:30", "endTime": "2026031"},
            {"id": 4, "startTime": "20260101"}]})"));
    EXPECT_EQ(catalogue.FindPack("p")->numberOfCards, 2);
    EXPECT_THAT(catalogue.FindPack("p")->rarities, ElementsAre(0, 0, 0, 0, 0));
    ASSERT_EQ(catalogue.collections().size(), 1u);
    EXPECT_EQ(catalogue.collections()[0].startTime, DateTime(2026, 3, 1, 10, 30));
    EXPECT_EQ(catalogue.collections()[0].endTime, DateTime::MIN) << "seven digits are no date";
}

class ShippedAlbumsTest : public AlbumFixture { };

TEST_F(ShippedAlbumsTest, AlbumsFollowOneAnotherAndEachHoldsEveryRarityInSetsOfNineAtMost)
{
    const AlbumCatalogue& catalogue = album().catalogue();
    ASSERT_GE(catalogue.collections().size(), 3u);
    for (size_t i = 0; i < catalogue.collections().size(); ++i) {
        const CardsCollection& collection = catalogue.collections()[i];
        // No gap and no overlap: each album starts at the very moment at which the one before it
        // ends.
        if (i > 0) {
            EXPECT_EQ(collection.startTime, catalogue.collections()[i - 1].endTime);
        }
        std::set<int> ids, rarities;
        for (const CardsSet& set : collection.sets) {
            EXPECT_LE(set.cards.size(), 9u);
            EXPECT_TRUE(RewardManager::instance().HasTable(set.reward)) << set.reward;
            // Color(1) is what a set without colours of its own gets, as the end of this test
            // shows, so a shipped set must differ from it.
            EXPECT_NE(album().GetColor(AlbumColor::BASE, set), Color(1));
            for (const Card& card : set.cards) {
                // `ids` spans the whole album, so a card id may not come back in another set
                // either. Its size is then the number that cardCount must match.
                EXPECT_TRUE(ids.insert(card.id).second) << card.id;
                rarities.insert(card.tier);
            }
        }
        EXPECT_THAT(rarities, ElementsAre(1, 2, 3, 4, 5));
        EXPECT_EQ(collection.cardCount, static_cast<int>(ids.size()));
        EXPECT_TRUE(RewardManager::instance().HasTable(collection.firstTierReward));
        EXPECT_TRUE(RewardManager::instance().HasTable(collection.secondTierReward));
    }
    for (int size = 2; size <= 5; ++size) {
        const CardsPack* pack = catalogue.FindPack(fmt::format("cardPackX{}", size));
        // Asserted, because the next line reads through the pointer.
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->numberOfCards, size);
    }
    EXPECT_GE(catalogue.duplicateProducts().size(), 3u);
    CardsSet white;
    EXPECT_EQ(album().GetColor(AlbumColor::STITCH_SHADOW, white), Color(1));
}

} // namespace
} // namespace rummage
