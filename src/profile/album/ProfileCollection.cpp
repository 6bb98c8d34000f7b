/*
 * Ties the album to its saved keys and changes its cards, currency and tier. Cards are looked up
 * by id in a plain vector, and a record may exist with no copies, so holding a record doesn't mean
 * owning the card.
 */
#include "profile/album/ProfileCollection.h"

#include "base/Clock.h"
#include "profile/Fields.h"

#include <algorithm>

namespace rummage {

void ProfileCard::List(Fields& fields)
{
    fields.Add("id", id);
    fields.Amount("count", count);
    fields.Add("isViewed", isViewed);
    fields.Add("collectedDate", collectedDate);
}

// Call it after the count is raised: at 1 the card gets its date, at 2 or more the first date
// stays.
void ProfileCard::Collect(std::optional<DateTime> date)
{
    if (count == 1)
        collectedDate = date.value_or(Clock::now());
}

void PendingAlbumReward::List(Fields& fields)
{
    fields.Add("type", type);
    fields.Add("source", source);
}

void ProfileCollection::List(Fields& fields)
{
    fields.Add("eventId", eventId, -1);
    fields.Add("eventTier", eventTier);
    fields.Amount("currency", currency);
    fields.Add("introPopupShown", introPopupShown);
    fields.Lasting("isMainTutorialShown", isMainTutorialShown);
    // The saved key differs from the member's name; changing the key would lose the flag in
    // existing profiles.
    fields.Add("isFreeCardsDistributed", isFreeCardsReceived);
    fields.Amount("newCardsReceived", newCardsReceived);
    fields.Add("unclaimedDuplicateShopeReward", unclaimedDuplicateShopeReward);
    fields.Add("unclaimedDuplicateShopeRewardTier", unclaimedDuplicateShopeRewardTier);
    fields.Lasting("isDuplicateShopTutorialShown", isDuplicateShopTutorialShown);
    fields.Amount("cardPacks4and5WithoutNewCards", cardPacks4and5WithoutNewCards);
    fields.Keyed("cards", cards, &ProfileCard::id);
    fields.Keyed("collectedSets", collectedSets, std::identity(), Fields::Repeat::KEEP_LAST);
    fields.Optional("startDate", startDate, DateTime::MIN);
    fields.Optional("endDate", endDate, DateTime::MIN);
    fields.Optional("unclaimedCards", unclaimedCards, {});
}

// Adding a card can move the vector's storage, so use the reference before the next card is added.
ProfileCard& ProfileCollection::FindOrAddCard(int cardId)
{
    const auto card = std::ranges::find(cards, cardId, &ProfileCard::id);
    return card != cards.end() ? *card : cards.emplace_back(cardId);
}

// An id without a record is ignored, so viewing adds no card.
void ProfileCollection::ViewCard(int cardId)
{
    if (const auto card = std::ranges::find(cards, cardId, &ProfileCard::id); card != cards.end())
        card->isViewed = true;
}

void ProfileCollection::SpendCurrency(int amount)
{
    // Spending 50 of 30 leaves 0 and reports no shortfall, so the caller must check the price
    // first.
    currency = std::max(currency - amount, 0);
}

void ProfileCollection::IncEventTier()
{
    newCardsReceived = 0;
    // From tier 0 to 1 the code goes on to empty the album; from 1 to 2 it returns here and the
    // cards stay. Currency and unclaimed packs are kept either way.
    if (++eventTier > 1)
        return;
    cards.clear();
    collectedSets.clear();
    introPopupShown = false;
    isFreeCardsReceived = false;
}

} // namespace rummage
