/*
 * Saves and loads two separate profile entries, one for the player's team and one for the teams
 * sale. Neither reads the other. Their stored keys repeat the member names letter for letter, odd
 * spellings included, so renaming a member must leave its key alone.
 */
#include "profile/social/ProfileTeams.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileTeams::List(Fields& fields)
{
    fields.Add("blockedUsers", blockedUsers);
    fields.Add("removedMessages", removedMessages);
    fields.Add("storageLivesRespId", storageLivesRespId);
    fields.Add("showedPopupForFirstUnlocked", showedPopupForFirstUnlocked);
    fields.Add("showedPopupForThisTeamChestEvent", showedPopupForThisTeamChestEvent);
    fields.Add("showedFTUEHelp", showedFTUEHelp);
    fields.Add("didShowedFarewellPopup", didShowedFarewellPopup);
    fields.Add("showedTeamChestTutorial", showedTeamChestTutorial);
    fields.Add("lastAskedForLivesTime", lastAskedForLivesTime);
    fields.Add("joinTeamTime", joinTeamTime);
    // This time, the reset time below and lastUpdateTeamLeague are plain 64-bit integers, unlike
    // the DateTime members above, so the two kinds need converting before they can be compared.
    fields.Add("endTimeOfTeamChest", endTimeOfTeamChest);
    fields.Add("resetTimeOfTeamChestMissions", resetTimeOfTeamChestMissions);
    fields.Amount("chestsCollected", chestsCollected);
    fields.Add("lastUpdateTeamLeague", lastUpdateTeamLeague);
    fields.Add("teamLeague", teamLeague);
    fields.Amount("lastKeysCollected", lastKeysCollected);
    fields.Add("rankGiftCollected", rankGiftCollected);
    // EngineRemoteConfig also sends this id to the remote configuration service, together with its
    // remainder by 2: team 7 gives 1, and the default 0 gives 0.
    fields.Add("teamId", teamId);
    fields.Add("userLightId", userLightId);
    fields.Add("teamBadgeId", teamBadgeId);
    fields.Amount("claimedKeysInChat", claimedKeysInChat);
    fields.Add("showedNewMissions", showedNewMissions);
}

void ProfileTeamsSale::List(Fields& fields)
{
    // Stored with the sale so that its offers stay the same after a restart, even if the player's
    // habit segment has changed since.
    fields.Add("currentHabitSegment", currentHabitSegment);
    fields.Add("purchasedBronzeOffer", purchasedBronzeOffer);
    fields.Add("purchasedSilverOffer", purchasedSilverOffer);
    fields.Add("purchasedGoldOffer", purchasedGoldOffer);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("lastForcePopupShowingTime", lastForcePopupShowingTime);
    // Stored because the server may not know of a claim; without this list a gift already taken
    // could look unclaimed after a restart.
    fields.Add("claimedGifts", claimedGifts);
}

} // namespace rummage
