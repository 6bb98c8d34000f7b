/*
 * Shows and edits the stored record of the last version check. The rows read the record through
 * callbacks, so they can follow a reset or a new check, while the suggested and mandatory
 * simulations are handed to `VersionUpdateManager` and leave the record alone here.
 */
#include "tools/debugmenu/pages/DebugVersionUpdatePopup.h"

#include "backend/VersionUpdateManager.h"
#include "base/Utils.h"
#include "profile/Profile.h"
#include "profile/core/ProfileVersionUpdate.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"

namespace rummage {
namespace {

ProfileVersionUpdate& Stored()
{
    return Profile::instance().versionUpdate();
}

// Indexed by the numeric value of the stored result, so the order must match the enum: value 1
// reads "Suggested Update". A new result needs its name added at the same position, or the lookup
// runs past the end.
constexpr const char* RESULT_NAMES[] = {"None", "Suggested Update", "Mandatory Update"};

} // namespace

void DebugVersionUpdatePopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast("Version update data was reset");
            // Clears the record in place and then saves, so the cleared state is what gets stored.
            Stored().Reset();
            Profile::Save();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugDateTimeControl::Create(
        parent, "Last show new items popup", [] { return Stored().lastNewItemsPopupShown; },
        [](DateTime date) { Stored().lastNewItemsPopupShown = date; }, {.isTop = true});
    DebugSpacerControl::Create(parent);

    DebugButtonControl::Create(
        parent, "Simulate Suggested Update",
        [this] {
            // The toast only announces the popup; the manager decides how and when it appears.
            ShowToast("Suggested update will be shown");
            VersionUpdateManager::instance().SimulateSuggested();
        },
        true);
    DebugButtonControl::Create(parent, "Simulate Mandatory Update", [this] {
        ShowToast("Mandatory update will be shown");
        VersionUpdateManager::instance().SimulateMandatory();
    });
    DebugButtonControl::Create(
        parent, "Simulate Game Updated", [this] { ShowToast("Game Version updated will be shown"); }, false, true);
    DebugSpacerControl::Create(parent);

    DebugLabelControl::Create(
        parent, "Last Checked", [] { return DebugLabelControl::FormatDate(Stored().checkTime); }, true);
    DebugLabelControl::Create(
        parent, "Result", [] { return std::string(RESULT_NAMES[static_cast<int>(Stored().result)]); });
    // An empty version string is shown as "None", so the row never looks blank.
    DebugLabelControl::Create(
        parent, "Checked Version", [] { return Stored().version.empty() ? std::string("None") : Stored().version; });
    DebugLabelControl::Create(
        parent, "Popup Shown", [] { return DebugLabelControl::FormatDate(Stored().messageShownTime); }, false, true);
}

} // namespace rummage
