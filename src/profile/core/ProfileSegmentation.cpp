/*
 * Ties the player's segments, and the figures kept beside them, to their saved keys. It only
 * stores these values: nothing is worked out or checked against another field, so code that
 * changes one must also update those that go with it.
 */
#include "profile/core/ProfileSegmentation.h"

#include "profile/Fields.h"

namespace rummage {

void Phase2LevelData::List(Fields& fields)
{
    fields.Add("level", level);
    fields.Amount("attempts", attempts);
    fields.Add("itemsPerSecond", itemsPerSecond);
}

// Like the level record but without a count of attempts.
void Phase2AttemptData::List(Fields& fields)
{
    fields.Add("level", level);
    fields.Add("itemsPerSecond", itemsPerSecond);
}

void ProfileSegmentation::List(Fields& fields)
{
    fields.Add("sourceSegment", sourceSegment);
    fields.Add("skillSegment", skillSegment);
    fields.Add("habitSegment", habitSegment);
    fields.Add("spendSegment", spendSegment);
    fields.Add("vipSegment", vipSegment);
    fields.Add("engagementSegment", engagementSegment);
    // The default is named, so a player without a prediction reads as unknown, whichever value the
    // enum starts with.
    fields.Add("predictionPayer", predictionPayer, UserPredictionPayer::UNKNOWN);
    fields.Add("countryCode", countryCode);
    fields.Add("lastPurchaseDate", lastPurchaseDate);
    fields.Amount("rewardedVideosWatched", rewardedVideosWatched);
    fields.Add("originChannel", originChannel);
    fields.Add("originCampaign", originCampaign);
    fields.Add("initialLevelsDuration", initialLevelsDuration);
    fields.Add("randomGroupIdentifier", randomGroupIdentifier);
    fields.Add("randomSubGroupIdentifier", randomSubGroupIdentifier);
    fields.Add("overrideSkillSegment", overrideSkillSegment);
    // Stored on its own and not taken from the size of the attempts list below.
    fields.Amount("skillPhase2AttemptsCount", skillPhase2AttemptsCount);
    // This date and the two counts after it are saved beside lastPurchaseDate; changing that date
    // alone doesn't restart them.
    fields.Add("lastGameplayDateSinceLastPurchase", lastGameplayDateSinceLastPurchase);
    fields.Amount("playedUniqueDaysCountSinceLastPurchase", playedUniqueDaysCountSinceLastPurchase);
    fields.Amount("totalLevelsAmountSinceLastPurchase", totalLevelsAmountSinceLastPurchase);
    fields.Add("skillPhase2LevelsData", skillPhase2LevelsData);
    fields.Add("skillPhase2AttemptsData", skillPhase2AttemptsData);
}

} // namespace rummage
