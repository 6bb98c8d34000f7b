/*
 * Shows the cloud save's state and starts its actions, leaving the work to SaveProgressManager.
 * The labels are given functions instead of finished texts, so the state is asked from the manager
 * or the profile when a label reads it.
 */
#include "tools/debugmenu/pages/DebugSaveProgress.h"

#include "app/windows/PopupManager.h"
#include "backend/cloud/SaveProgressManager.h"
#include "profile/Profile.h"
#include "profile/account/ProfileSaveProgress.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"

namespace rummage {
namespace {

SaveProgressManager& Manager()
{
    return SaveProgressManager::instance();
}

std::string TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void DebugSaveProgress::CreateControls(Object& parent)
{
    // The first and last labels mark the ends of the state card; the three buttons below form a
    // second one in the same way.
    DebugLabelControl::Create(
        parent, "Signed In with Apple", [] { return TrueOrFalse(Manager().isAppleConnected()); }, true);
    DebugLabelControl::Create(
        parent, "Signed In with Google", [] { return TrueOrFalse(Manager().isGoogleConnected()); });
    DebugLabelControl::Create(parent, "Permission", [] { return Manager().permission(); });
    DebugLabelControl::Create(
        parent, "User Save ID", [] { return Profile::instance().saveProgress().socialUID; }, false, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Force Send Data", [] { Manager().SendData(); }, true);
    DebugButtonControl::Create(parent, "Sync", [] { Manager().TrySync(); });
    // This button only opens a popup by its name; the page itself deletes nothing.
    DebugButtonControl::Create(
        parent, "Delete Account", [] { PopupManager::instance().Show("deleteAccountAccept"); }, false, true);
}

} // namespace rummage
