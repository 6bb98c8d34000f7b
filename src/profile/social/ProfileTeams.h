// The player's team, its chat and chest, and the teams sale.
#pragma once

#include "config/SegmentTypes.h"
#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <cstdint>
#include <vector>

namespace rummage {

class ProfileTeams final : public ProfileEntry {
public:
    std::vector<int> blockedUsers;
    std::vector<int> removedMessages;
    std::vector<int> storageLivesRespId;
    bool showedPopupForFirstUnlocked = false;
    bool showedPopupForThisTeamChestEvent = false;
    bool showedFTUEHelp = false;
    bool didShowedFarewellPopup = false;
    bool showedTeamChestTutorial = false;
    DateTime lastAskedForLivesTime;
    DateTime joinTeamTime;
    int64_t endTimeOfTeamChest = 0;
    int64_t resetTimeOfTeamChestMissions = 0;
    int chestsCollected = 0;
    int64_t lastUpdateTeamLeague = 0;
    int teamLeague = 0;
    int lastKeysCollected = 0;
    bool rankGiftCollected = false;
    int teamId = 0;
    int userLightId = 0;
    int teamBadgeId = 0;
    int claimedKeysInChat = 0;
    bool showedNewMissions = false;

private:
    void List(Fields& fields) override;
};

class ProfileTeamsSale final : public ProfileEntry {
public:
    HabitSegment currentHabitSegment{}; ///< As it was when the sale began; chooses the offers.
    bool purchasedBronzeOffer = false;
    bool purchasedSilverOffer = false;
    bool purchasedGoldOffer = false;
    DateTime startTime;
    DateTime endTime;
    DateTime lastForcePopupShowingTime;
    /// The mates' gifts that the player has taken from the chat, by req_id, the newest last: the lives come before the
    /// server hears of the claim, which it may never do.
    std::vector<int> claimedGifts;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
