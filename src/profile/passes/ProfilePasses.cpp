/*
 * Moves the season pass and the level pass between their objects and the saved profile. Both keep
 * their window, progress, shown popups and a claim status for each tier, but a season tier holds
 * at most one reward, while a level tier holds a list of them. That is why the level pass reads
 * its tiers through a helper of its own.
 */
#include "profile/passes/ProfilePasses.h"

#include "profile/Fields.h"

#include <algorithm>

namespace rummage {

void TierRewardStatus::List(Fields& fields)
{
    fields.Add("free", free);
    fields.Add("premium", premium);
}

void ProfileSeasonPass::List(Fields& fields)
{
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("isEventRunning", isEventRunning);
    fields.Add("currentEventId", currentEventId);
    fields.Add("tokensReceived", tokensReceived);
    fields.Add("lastProgressShown", lastProgressShown);
    fields.Add("hasPremiumPass", hasPremiumPass);
    fields.Add("showedTutorial", showedTutorial);
    fields.Add("showedStartPopup", showedStartPopup);
    fields.Add("userExactStartTime", userExactStartTime);
    fields.Add("showedRewardedOverlay", showedRewardedOverlay);
    fields.Add("showedLastChanceStartedPopup", showedLastChanceStartedPopup);
    fields.Add("lastChanceEndTime", lastChanceEndTime);
    fields.Amount("seasonPassesAlreadyFinished", seasonPassesAlreadyFinished);
    fields.Add("currentSecretBonusNumber", currentSecretBonusNumber);
    fields.Add("claimedSecretBonusesCount", claimedSecretBonusesCount);
    fields.Add("resetTimeOfSeasonPassMissions", resetTimeOfSeasonPassMissions);
    fields.Add("lastChanceRewards", lastChanceRewards);
    // The status is a plain vector, so the number of tiers has to be passed along: 31 here, 9 in
    // the level pass. The reward arrays below carry it in their type.
    fields.Sized("tierRewardClaimStatus", tierRewardClaimStatus, TIERS_AMOUNT);
    fields.Truncated("freeRewards", freeRewards);
    fields.Truncated("premiumRewards", premiumRewards);
    fields.Add("claimedGifts", claimedGifts);
    // These five were listed through Add, not Amount, and are handed over together once their
    // values are in.
    fields.HoldCounts(
        currentEventId, tokensReceived, lastProgressShown, currentSecretBonusNumber, claimedSecretBonusesCount);
}

namespace {

/// Unlike other lists, a tier that is no array loads as an empty one.
void ListTiers(Fields& fields, std::string_view name, ProfileLevelPass::TierRewards& tiers)
{
    // Only loading needs special care; every other pass takes the usual way.
    if (!fields.isLoading())
        return fields.Add(name, tiers);

    const auto& saved = Fields::Elements(fields.source()[name]);
    // Cleared first, so that tiers the file lacks end up empty and keep nothing from before.
    tiers = {};
    // The shorter length bounds the loop: with 5 saved tiers, tiers 5 to 8 stay empty; with 12,
    // the last 3 are ignored.
    for (size_t tier = 0; tier < std::min(tiers.size(), saved.size()); ++tier) {
        // A damaged tier is skipped but keeps its place: if tier 3 is no array, it stays empty and
        // tier 4 still loads into tier 4.
        if (saved[tier].isArray())
            Fields::Read(saved[tier], tiers[tier]);
    }
}

} // namespace

void ProfileLevelPass::List(Fields& fields)
{
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("isEventRunning", isEventRunning);
    fields.Amount("levelsCompleted", levelsCompleted);
    fields.Add("lastLevelProgressShown", lastLevelProgressShown);
    fields.Add("hasPremiumPass", hasPremiumPass);
    fields.Add("showedTutorial", showedTutorial);
    fields.Add("showedRewardedOverlay", showedRewardedOverlay);
    fields.Add("isScreenShownAfterFirstTierFinished", isScreenShownAfterFirstTierFinished);
    fields.Add("showedLastChanceStartedPopup", showedLastChanceStartedPopup);
    fields.Add("lastChanceEndTime", lastChanceEndTime);
    // Levels count from 1, so -1 can't be mistaken for a real starting level.
    fields.Add("currentLevelPassStartedFromLevel", currentLevelPassStartedFromLevel, -1);
    fields.Add("levelPassesAlreadyFinished", levelPassesAlreadyFinished, -1);
    fields.Add("currentPassHabitGroup", currentPassHabitGroup, 1);
    fields.Sized("tierRewardClaimStatus", tierRewardClaimStatus, TIERS_AMOUNT);
    ListTiers(fields, "freeRewards", freeRewards);
    ListTiers(fields, "premiumRewards", premiumRewards);
}

} // namespace rummage
