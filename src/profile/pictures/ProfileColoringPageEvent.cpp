/*
 * Moves the colouring page and its saved fills between memory and the profile, after the members
 * shared by bucket events.
 */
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
    ListEvent(fields, currency);
    fields.Add("currentTier", currentTier);
    fields.Amount("amountColorsBought", amountColorsBought);
    // An id is its own key; of a repeated id the last is kept.
    fields.Keyed("unlockedColorsId", unlockedColorsId, std::identity(), Fields::Repeat::KEEP_LAST);
    fields.Add("savedOperations", savedOperations);
}

} // namespace rummage
