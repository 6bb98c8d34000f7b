#include "tools/debugmenu/pages/DebugDeepLinksPopup.h"

#include "base/Utils.h"
#include "profile/Profile.h"
#include "profile/account/ProfileDeepLinkRewards.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"

#include <algorithm>

namespace rummage {

void DebugDeepLinksPopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast("Deep Links Rewards were reset");
            Profile::instance().deeplinkrewards().Reset();
            Profile::Save();
            Reload();
        },
        true, true);
    DebugSpacerControl::Create(parent);

    const std::vector<std::string>& links = Profile::instance().deeplinkrewards().linksRewarded;
    if (links.empty())
        return void(DebugHeaderControl::Create(parent, "No Deep Links Rewarded"));
    DebugHeaderControl::Create(parent, fmt::format("{0} Link{1} Rewarded", links.size(), links.size() == 1 ? "" : "s"));
    for (size_t i = 0; i < links.size(); ++i) {
        std::string name = links[i];
        std::ranges::replace(name, '_', ' ');
        DebugLabelControl::Create(
            parent, Utils::ToTitleCase(name), {.isTop = i == 0, .isBottom = i + 1 == links.size()});
    }
}

} // namespace rummage
