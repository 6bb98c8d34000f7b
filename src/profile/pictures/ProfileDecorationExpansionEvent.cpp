#include "profile/pictures/ProfileDecorationExpansionEvent.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileDecorationExpansionEvent::List(Fields& fields)
{
    fields.Permanent("currentEventId", currentEventId);
    fields.Add("currency", currency);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("isEventRunning", isEventRunning);
    fields.Add("showedStartPopup", showedStartPopup);
    fields.Add("showedTutorialOverlay", showedTutorialOverlay);
    fields.Add("showedTutorialHand", showedTutorialHand);
    fields.Add("analyticsID", analyticsID);
    fields.Add("eventName", eventName);
    fields.Add("claimedReward", claimedReward);
    fields.Add("stepsDone", stepsDone);
    fields.Add("stepsSet", stepsSet);
}

} // namespace rummage
