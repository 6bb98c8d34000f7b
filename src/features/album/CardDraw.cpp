// How packs and wild cards become cards, and how cards enter the player's album.
#include "features/album/CollectionManager.h"

#include "analytics/AnalyticsManager.h"
#include "base/Clock.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/album/ProfileCollection.h"

#include <algorithm>

namespace rummage {
namespace {

bool Contains(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

/// One card to be claimed, as "cardPackOpen" describes it.
Json CardInfo(const Card& card, const CardsSet* set, bool isNew, bool isWild)
{
    // Places count from 1, so an albumPlace of 0 marks a card whose set was not found.
    return Json::Object({{"cardName", card.localizedName()}, {"albumNum", card.setId}, {"rarity", card.tier},
        {"albumPlace", set ? set->PlaceOf(card.id) : 0}, {"isNew", isNew}, {"isWild", isWild}});
}

} // namespace

int CollectionManager::CardPackProbabilityTestResult::GetRarityCount(int rarity) const
{
    // Searches instead of indexing, so that asking about an uncounted rarity gives 0 and adds no
    // entry.
    const auto count = rarityCounts.find(rarity);
    return count != rarityCounts.end() ? count->second : 0;
}

float CollectionManager::CardPackProbabilityTestResult::GetRarityProbability(int rarity) const
{
    // The share of all drawn cards, from 0 to 1: 3 cards of a rarity among 12 give 0.25. No cards
    // give 0 instead of a division by zero.
    return totalCards < 1 ? 0.f : static_cast<float>(GetRarityCount(rarity)) / static_cast<float>(totalCards);
}

// Counts from CARD_PACK_X2, so the four pack types must stay consecutive in the enum: CARD_PACK_X4
// is 2 steps on, and 2 + 2 gives "cardPackX4". Other types give an empty id.
std::string CollectionManager::PackIdOf(Reward::Type type)
{
    if (type < Reward::Type::CARD_PACK_X2 || type > Reward::Type::CARD_PACK_X5)
        return {};
    return Format("cardPackX{0}", static_cast<int>(type) - static_cast<int>(Reward::Type::CARD_PACK_X2) + 2);
}

// Needs the five wild card types to be consecutive: WILD_CARD_R3 is 2 steps after R1 and gives 3.
// A type that is no wild card counts as rarity 1.
int CollectionManager::RarityOf(Reward::Type type)
{
    if (type < Reward::Type::WILD_CARD_R1 || type > Reward::Type::WILD_CARD_R5)
        return 1;
    return static_cast<int>(type) - static_cast<int>(Reward::Type::WILD_CARD_R1) + 1;
}

// The queue

void CollectionManager::GiveCardPack(Reward::Type type, std::string source)
{
    if (!Reward::IsCollectiblesReward(type))
        return;
    // Added at the back, while GetUnclaimedRewardPack and ClaimQueued take the front, so rewards
    // open in the order they were given.
    entry().unclaimedCards.push_back({type, std::move(source)});
    Profile::Save();
}

bool CollectionManager::HandlePacksReward() const
{
    // While the album is locked or not running, this answers false and the queue is left as it is,
    // so waiting rewards are kept.
    return isActive() && hasReachedUnlockLevel() && status() == Status::ACTIVE && !entry().unclaimedCards.empty();
}

std::optional<PendingAlbumReward> CollectionManager::GetUnclaimedRewardPack() const
{
    const auto& queue = entry().unclaimedCards;
    return queue.empty() ? std::nullopt : std::optional(queue.front());
}

// Drawing

/// The running album's cards by rarity, each list with the missing cards first.
CollectionManager::Pool CollectionManager::CreateCardsPool() const
{
    Pool pool;
    // Gives each rarity a list, if an empty one, so that the pool.at() in DistributeCards finds
    // every rarity GetRandomTier can return.
    for (int rarity = TIER_RANGE_MIN; rarity <= TIER_RANGE_MAX; ++rarity)
        pool[rarity];
    if (const CardsCollection* album = currentCollection()) {
        for (const CardsSet& set : album->sets) {
            for (const Card& card : set.cards)
                pool[card.tier].push_back(card);
        }
    }
    const std::vector<ProfileCard>& owned = entry().cards;
    for (auto& [rarity, cards] : pool) {
        // FirstMissing relies on this order: the first missing card it meets comes from the lowest
        // set. The sort is stable, so cards that compare equal stay in file order.
        std::ranges::stable_sort(cards, [&](const Card& a, const Card& b) { return Card::Compare(a, b, owned) < 0; });
    }
    return pool;
}

// A weighted pick: the roll lies between 0 and the sum of the weights, and the first rarity whose
// running sum reaches it wins. With weights 50, 30 and 20, a roll of 65 passes 50 and is reached
// by 80, so the rarity is 2.
int CollectionManager::GetRandomTier(const CardsPack& pack) const
{
    int total = 0;
    for (const int weight : pack.rarities)
        total += weight;
    const float roll = Random::shared().Range(0.f, static_cast<float>(total));
    int sum = 0;
    // The smaller bound keeps a pack that lists fewer than five weights from being read past its
    // end.
    for (int rarity = TIER_RANGE_MIN; rarity <= std::min(TIER_RANGE_MAX, Count(pack.rarities)); ++rarity) {
        sum += pack.rarities[static_cast<size_t>(rarity - 1)];
        if (static_cast<float>(sum) >= roll)
            return rarity;
    }
    // Reached when the pack lists no weights, for instance.
    return TIER_RANGE_MIN;
}

std::optional<Card> CollectionManager::GetRandomCard(
    const std::vector<Card>& cards, const std::vector<int>& excluded) const
{
    // Each card not excluded has the same chance. Pointers are gathered so that only the chosen
    // card is copied.
    std::vector<const Card*> free;
    for (const Card& card : cards) {
        if (!Contains(excluded, card.id))
            free.push_back(&card);
    }
    if (free.empty())
        return std::nullopt;
    return *free[static_cast<size_t>(Random::shared().Next(Count(free)))];
}

std::optional<Card> CollectionManager::GetRandomCardFromAnyTier(
    const Pool& pool, const std::vector<int>& excluded) const
{
    // Here the pack's weights no longer count: every remaining card is equally likely, so a rarity
    // with more cards left comes up more often.
    std::vector<Card> all;
    for (const auto& [rarity, cards] : pool)
        all.insert(all.end(), cards.begin(), cards.end());
    return GetRandomCard(all, excluded);
}

// Draws without claiming: the cards belong to the player only after ClaimCards. The call is still
// not free of effects, as Help moves the streak in the player's entry.
std::vector<Card> CollectionManager::DistributeCards(std::string_view packId)
{
    std::vector<Card> cards;
    if (!isActive() || !hasReachedUnlockLevel())
        return cards;
    if (const CardsPack* pack = m_catalogue.FindPack(packId)) {
        // Built once for the whole pack, since drawing does not change what the player owns;
        // repeats within the pack are kept out by the list of drawn ids.
        const Pool pool = CreateCardsPool();
        std::vector<int> drawn;
        // A rarity that the album lacks is an empty list, which falls to any rarity; so each turn adds or ends.
        while (Count(cards) < pack->numberOfCards) {
            std::optional<Card> card = GetRandomCard(pool.at(GetRandomTier(*pack)), drawn);
            // For example, when the roll says rarity 5 but all cards of that rarity are already in
            // this pack, the card comes from any rarity.
            if (!card)
                card = GetRandomCardFromAnyTier(pool, drawn);
            if (!card) {
                Log::Warning("[CollectionManager] Unable to distribute enough unique new cards for pack '{}'.", packId);
                break;
            }
            drawn.push_back(card->id);
            cards.push_back(*card);
        }
    }
    // Owned cards go first and new ones last, each group in the order drawn.
    std::ranges::stable_partition(cards, [this](const Card& card) { return Owns(card.id); });
    Help(cards);
    return cards;
}

/// A pack with no new card counts towards a streak, which in time swaps its last card for a missing one.
void CollectionManager::Help(std::vector<Card>& cards)
{
    ProfileCollection& saved = entry();
    // A single new card is enough to end the streak, and the pack is left as drawn.
    if (std::ranges::any_of(cards, [this](const Card& card) { return !Owns(card.id); })) {
        saved.cardPacks4and5WithoutNewCards = 0;
        return;
    }
    // Counted before the roll, so this pack is part of its own streak: the second pack in a row
    // without a new card already rolls at 0.33. Nothing is saved here; the save comes with the
    // claim.
    CountOne(saved.cardPacks4and5WithoutNewCards);
    // The check for an empty pack also protects the back() calls below.
    if (cards.empty() || Random::shared().Value() > GetBoostChance(saved.cardPacks4and5WithoutNewCards))
        return;
    const int rarity = cards.back().tier;
    // The swap cannot bring a repeat into the pack: at this point all its cards are owned, and the
    // new one is not. With nothing missing, the pack stays as it was.
    if (std::optional<Card> missing = FirstMissing(CreateCardsPool(), rarity))
        cards.back() = *missing;
}

// The chance by streak: 0 for one pack, 0.33 for two, 0.66 for three, and 1 from the fourth on.
float CollectionManager::GetBoostChance(int streak)
{
    if (streak < 2)
        return 0;
    if (streak == 2)
        return 0.33f;
    return streak == 3 ? 0.66f : 1.f;
}

/// The first card not held of that rarity, then of the rarities below it and above it, nearest first.
std::optional<Card> CollectionManager::FirstMissing(const Pool& pool, int rarity) const
{
    // For rarity 3 the order becomes 3, 2, 1, 4, 5, so a cheaper card is preferred to a rarer one.
    std::vector<int> order{rarity};
    for (int lower = rarity - 1; lower >= TIER_RANGE_MIN; --lower)
        order.push_back(lower);
    for (int higher = rarity + 1; higher <= TIER_RANGE_MAX; ++higher)
        order.push_back(higher);
    for (const int tier : order) {
        const auto cards = pool.find(tier);
        if (cards == pool.end())
            continue;
        const auto missing = std::ranges::find_if(cards->second, [this](const Card& card) { return !Owns(card.id); });
        if (missing != cards->second.end())
            return *missing;
    }
    return std::nullopt;
}

// Gives a missing card as long as the album has one, even of another rarity. Once the album is
// full, it gives a random card of the asked rarity, which is then a duplicate. No card comes back
// while the album is not active or when that rarity has no cards.
std::optional<Card> CollectionManager::DistributeUniqueCard(int rarity)
{
    if (status() != Status::ACTIVE)
        return std::nullopt;
    const Pool pool = CreateCardsPool();
    if (std::optional<Card> missing = FirstMissing(pool, rarity))
        return missing;
    const auto cards = pool.find(rarity);
    return cards != pool.end() ? GetRandomCard(cards->second, {}) : std::nullopt;
}

CollectionManager::CardPackProbabilityTestResult CollectionManager::RunCardPackProbabilityTest(
    std::string_view packId, int iterations)
{
    CardPackProbabilityTestResult result{
        .packId = std::string(packId), .iterations = std::max(iterations, 0), .totalCards = 0, .rarityCounts = {}};
    // Rarities that are never drawn still appear in the result, with 0.
    for (int rarity = TIER_RANGE_MIN; rarity <= TIER_RANGE_MAX; ++rarity)
        result.rarityCounts[rarity] = 0;
    // Nothing is claimed, but the draws move the count of packs without a new card as real packs would, so a tester
    // sees the help that the next real pack would bring.
    for (int i = 0; i < result.iterations; ++i) {
        for (const Card& card : DistributeCards(packId)) {
            ++result.rarityCounts[card.tier];
            ++result.totalCards;
        }
    }
    return result;
}

// Claiming

void CollectionManager::ClaimCards(
    const std::vector<Card>& cards, const std::string& rewardSource, bool isWild, bool withEvent)
{
    const CardsCollection* album = currentCollection();
    if (!album || cards.empty())
        return;
    // Has to come before the claim: the report tells new cards by Owns, which is true for each
    // card as soon as it has been claimed.
    if (withEvent)
        ReportPackOpen(cards, rewardSource, isWild);
    ProfileCollection& saved = entry();
    for (const Card& card : cards) {
        ClaimCard(card);
        const ProfileCard& held = saved.FindOrAddCard(card.id);
        // True for a first copy not yet looked at. Since the set is checked only here, a duplicate
        // from a set that is already complete does not report that set again.
        if (held.count == 1 && !held.isViewed) {
            CountOne(saved.newCardsReceived);
            if (const CardsSet* set = FindSet(card.setId); set && IsSetComplete(*set))
                ReportCollectiblesActionEvent(Format("albumTier{0}", set->id));
        }
        // Tiers are stored from 0 and reported from 1, so a full album at eventTier 0 is sent as
        // "completed1".
        if (GetUncompletedSets().empty())
            ReportCollectiblesActionEvent(Format("completed{0}", saved.eventTier + 1));
    }
    // A new card may have completed a set, so the cached answer is dropped before listeners can
    // ask for it.
    ForgetSetsAnswer();
    Profile::Save();
    OnCardsClaimed.Raise();
}

/// One copy more; a copy beyond the first adds the card's rarity to the duplicates currency.
void CollectionManager::ClaimCard(const Card& card)
{
    ProfileCard& held = entry().FindOrAddCard(card.id);
    // Checked before the count goes up, so a first copy pays nothing. A second copy of a rarity 4
    // card adds 4. The sum is made in 64 bits and clamped, so a very large balance cannot
    // overflow.
    if (held.count >= 1)
        entry().currency = ClampToInt(int64_t{entry().currency} + card.tier);
    CountOne(held.count);
    held.Collect(Clock::now());
}

void CollectionManager::ReportPackOpen(
    const std::vector<Card>& cards, const std::string& rewardSource, bool isWild) const
{
    // Expects to run before the claim, so that the cards of this pack are not counted twice in the
    // total sent below.
    const int ownedBefore = OwnedCardCount();
    int newCards = 0;
    Json infos = Json::Object();
    for (size_t i = 0; i < cards.size(); ++i) {
        const bool isNew = !Owns(cards[i].id);
        newCards += isNew ? 1 : 0;
        // Each card is sent as JSON text under its own key, numbered from 1: "cardInfo1",
        // "cardInfo2" and so on.
        infos.Set(Format("cardInfo{0}", i + 1), CardInfo(cards[i], FindSet(cards[i].setId), isNew, isWild).Dump());
    }
    // Needs a current album, as the pointer is not checked here; ClaimCards has made sure of it.
    Json parameters = Json::Object(
        {{"rewardSource", rewardSource}, {"collectiblesID", currentCollection()->startTime.ToString("ddMMyyyy")},
            {"totalCardsCollected", ownedBefore + newCards}});
    parameters.SetAll(infos);
    AnalyticsManager::ReportEvent("cardPackOpen", parameters);
}

void CollectionManager::ClaimQueued(const std::vector<Card>& cards, bool isWild)
{
    ProfileCollection& saved = entry();
    // Without a queue entry there is nothing to pay for, so the cards are dropped too, and a
    // second call for the last reward grants nothing.
    if (saved.unclaimedCards.empty())
        return;
    // Copied before the erase below destroys the entry it comes from.
    const std::string source = saved.unclaimedCards.front().source;
    // The entry leaves the queue and its cards arrive in one save. Saved apart, a kill in between
    // could lose the reward or pay it twice.
    SaveAsOne([&] {
        saved.unclaimedCards.erase(saved.unclaimedCards.begin());
        saved.isFreeCardsReceived = true;
        ClaimCards(cards, source, isWild, true);
        Profile::Save();
    });
}

void CollectionManager::GrantNow(Reward::Type type, const std::string& rewardSource)
{
    // Draws and claims at once, without touching the queue or isFreeCardsReceived. A type outside
    // the pack range is handled as a wild card.
    if (type >= Reward::Type::CARD_PACK_X2 && type <= Reward::Type::CARD_PACK_X5)
        return ClaimCards(DistributeCards(PackIdOf(type)), rewardSource, false, true);
    if (const std::optional<Card> card = DistributeUniqueCard(RarityOf(type)))
        ClaimCards({*card}, rewardSource, true, true);
}

} // namespace rummage
