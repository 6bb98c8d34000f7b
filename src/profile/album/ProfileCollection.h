// The album: the cards held, the sets completed, and the currency that duplicates earn.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"
#include "profile/records/Reward.h"

#include <optional>
#include <string>
#include <vector>

namespace rummage {

struct ProfileCard {
    int id = 0;
    int count = 0;
    bool isViewed = false;
    DateTime collectedDate;

    /// Dates the card if this is its first copy: now, unless a date is given.
    void Collect(std::optional<DateTime> date = {});

    void List(Fields& fields);
};

/// A card pack or wild card won and not yet opened, with the source that its claim reports.
struct PendingAlbumReward {
    Reward::Type type = Reward::Type::NONE;
    std::string source;

    void List(Fields& fields);
};

class ProfileCollection final : public ProfileEntry {
public:
    int eventId = 0; ///< -1 for no album.
    int eventTier = 0;
    int currency = 0;
    bool introPopupShown = false;
    bool isMainTutorialShown = false;
    bool isFreeCardsReceived = false;
    int newCardsReceived = 0;
    std::string unclaimedDuplicateShopeReward;
    int unclaimedDuplicateShopeRewardTier = 0;
    bool isDuplicateShopTutorialShown = false;
    int cardPacks4and5WithoutNewCards = 0;
    std::vector<ProfileCard> cards;
    std::vector<int> collectedSets; ///< Sets whose reward is claimed.
    DateTime startDate;             ///< Of the album in `eventId` (UTC).
    DateTime endDate;
    /// Oldest first. An entry leaves in the save that claims its cards, so a kill loses none and opens none twice.
    std::vector<PendingAlbumReward> unclaimedCards;

    /// The card's record, added without copies when there is none.
    ProfileCard& FindOrAddCard(int cardId);
    void ViewCard(int cardId);
    void SetCardAmount(int cardId, int amount) { FindOrAddCard(cardId).count = amount; }
    void DecCardAmount(int cardId, int amount) { FindOrAddCard(cardId).count -= amount; }
    /// Stops at 0.
    void SpendCurrency(int amount);
    /// Counts a completed album. The first one is emptied for a second round.
    void IncEventTier();
    using ProfileEntry::ResetEvent;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
