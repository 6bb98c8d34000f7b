/*
 * Lists the members that the bucket events share, for the List of each derived entry to call
 * before its own. The balance comes in as a parameter because each derived entry owns its own.
 */
#include "profile/pictures/BucketEventEntry.h"

#include "profile/Fields.h"

namespace rummage {

void BucketEventEntry::ListEvent(Fields& fields, Balance& currency)
{
    fields.Permanent("currentEventId", currentEventId);
    fields.HoldCounts(currentEventId);
    fields.Add("currency", currency);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("isEventRunning", isEventRunning);
    fields.Add("showedStartPopup", showedStartPopup);
    fields.Add("showedTutorialOverlay", showedTutorialOverlay);
    fields.Add("showedTutorialHand", showedTutorialHand);
    fields.Add("analyticsID", analyticsID);
    fields.Add("eventName", eventName);
}

} // namespace rummage
