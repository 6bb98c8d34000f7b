#include "profile/core/ProfileHomeButtons.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileHomeButtons::List(Fields& fields)
{
    fields.Add("lastClickedDate", lastClickedDate);
    fields.Add("isNewRearrangementShown", isNewRearrangementShown);
    fields.Add("isNewPictureEventPositionTutorialShown", isNewPictureEventPositionTutorialShown);
    fields.Truncated("didClickedArray", didClickedArray);
}

void ProfileHomeButtons::Load(const Json& node)
{
    ProfileEntry::Load(node);
    // Flags written before the rearrangement stand for other buttons, so all of those count as opened.
    if (!node.isNull() && !isNewRearrangementShown)
        std::fill_n(didClickedArray.begin(), std::min<size_t>(node["didClickedArray"].size(), BUTTON_COUNT), true);
}

} // namespace rummage
