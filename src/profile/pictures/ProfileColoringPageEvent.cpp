#include "profile/pictures/ProfileColoringPageEvent.h"

#include "profile/Fields.h"

namespace rummage {

void PixelsWithColor::List(Fields& fields)
{
    fields.Add("pixel", pixel);
    fields.Optional("color", colorId, 1);
    fields.Add("fillAreaId", fillAreaId);
}

void ProfileColoringPageEvent::List(Fields& fields)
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
    fields.Add("currentTier", currentTier);
    fields.Add("amountColorsBought", amountColorsBought);
    fields.Keyed("unlockedColorsId", unlockedColorsId, std::identity(), Fields::Repeat::KEEP_LAST);
    fields.Add("savedOperations", savedOperations);
}

} // namespace rummage
