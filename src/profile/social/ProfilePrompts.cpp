/*
 * Saves and loads what the game remembers about its prompts to the player, one profile entry for
 * each kind of prompt.
 */
#include "profile/social/ProfilePrompts.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileRating::List(Fields& fields)
{
    // Must stay ahead of the Optional lines below, which work out their arguments from the value
    // that has just been loaded.
    fields.Add("rated", rated);
    fields.Amount("promptCounter", promptCounter);
    fields.Add("lastPrompt", lastPrompt);
    // Older files have only "rated" to go by.
    fields.Optional("ratedCounter", ratedCounter, 0, rated ? 0 : 1);
    fields.HoldCounts(ratedCounter);
    // A player known to have rated, but without a stored star count, gets -1, which rules out a
    // second prompt; one who has not rated gets 0.
    fields.Optional("starsRated", starsRated, 0, rated ? -1 : 0);
    fields.Optional("lastRatedLevel", lastRatedLevel, 0, rated ? -1 : 0);
}

void ProfileFacebookLikeUs::List(Fields& fields)
{
    fields.Add("likeClicked", likeClicked);
    // The key says nothing of levels, but the value is one; in ProfileRating the same key holds a
    // date.
    fields.Add("lastPrompt", lastLevelPrompt, -1);
    fields.Add("lastDatePopupShown", lastDatePopupShown);
}

void ProfileInstagramFollowUs::List(Fields& fields)
{
    fields.Add("linkOpen", linkOpen);
}

void ProfileInviteFriends::List(Fields& fields)
{
    fields.Add("tutorialShown", tutorialShown);
}

void ProfileNewsletter::List(Fields& fields)
{
    fields.Amount("dismissedCounter", dismissedCounter);
    fields.Add("lastTimeShown", lastTimeShown);
    fields.Add("subscribed", subscribed);
    fields.Add("dismissedOnLevelRange", dismissedOnLevelRange);
}

} // namespace rummage
