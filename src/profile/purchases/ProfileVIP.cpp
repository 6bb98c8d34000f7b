/*
 * Lists the VIP flags, the two dates and the accepted gifts under their saved keys, which must
 * stay unchanged for existing files to load.
 */
#include "profile/purchases/ProfileVIP.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileVIP::List(Fields& fields)
{
    fields.Add("popupShown", popupShown);
    fields.Add("isVIPUser", isVIPUser);
    fields.Add("lastShownTime", lastShownTime);
    fields.Add("autoSupportMessageSent", autoSupportMessageSent);
    fields.Add("lastRealWorldGiftShownTime", lastRealWorldGiftShownTime);
    fields.Add("realWorldGiftsAccepted", realWorldGiftsAccepted);
}

} // namespace rummage
