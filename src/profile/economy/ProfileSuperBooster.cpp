/*
 * Lists the win streak as an amount and the popup progress as separate flags, so that one step can
 * be marked as seen without the others.
 */
#include "profile/economy/ProfileSuperBooster.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileSuperBooster::List(Fields& fields)
{
    fields.Amount("winsCounter", winsCounter);
    fields.Add("isCountingLevelStarted", isCountingLevelStarted);
    fields.Add("isStartPopupShown", isStartPopupShown);
    fields.Add("isActivationShown", isActivationShown);
    fields.Add("isPreGameTutorialShown", isPreGameTutorialShown);
}

} // namespace rummage
