/*
 * Shows the rewarded deep links as fixed labels read from the profile, with a button that clears
 * them, saves and rebuilds the page.
 */
#include "tools/debugmenu/pages/DebugDeepLinksPopup.h"

#include "profile/Profile.h"
#include "profile/account/ProfileDeepLinkRewards.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugChoiceControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"

namespace rummage {

void DebugDeepLinksPopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast("Deep Links Rewards were reset");
            Profile::instance().deeplinkrewards().Reset();
            Profile::Save();
            // The count and the labels are fixed when the page is built, so a refresh of single
            // rows would not remove the old links.
            Reload();
        },
        true, true);
    DebugSpacerControl::Create(parent);

    const std::vector<std::string>& links = Profile::instance().deeplinkrewards().linksRewarded;
    DebugHeaderControl::CreateCount(parent, links.size(), "{0} Link{1} Rewarded", "No Deep Links Rewarded");
    for (size_t i = 0; i < links.size(); ++i) {
        // Three links put the top at index 0 and the bottom at index 2; a single link is both.
        // With none the loop is skipped and the header's second text stands alone.
        DebugLabelControl::Create(
            parent, DebugChoiceControl::TitleCaseWords(links[i]), {.isTop = i == 0, .isBottom = i + 1 == links.size()});
    }
}

} // namespace rummage
