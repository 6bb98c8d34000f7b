/*
 * Offers resets for the home buttons' stored clicks and tutorials, and an editable date of the
 * last click. Each action changes the profile first and saves it, then updates whatever on screen
 * depends on the change.
 */
#include "tools/debugmenu/pages/DebugHomeButtonsPopup.h"

#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/core/ProfileHomeButtons.h"
#include "profile/core/ProfileMeta.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"

namespace rummage {
namespace {

/// The icons-rearrangement tutorial waits for a later session than this.
constexpr int TUTORIAL_SESSIONS = 2;

ProfileHomeButtons& Buttons()
{
    return Profile::instance().homeButtons();
}

} // namespace

void DebugHomeButtonsPopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            Buttons().lastClickedDate = DateTime();
            Buttons().ResetClickArray();
            Profile::Save();
            // The date row reads the profile through its getter, so it is refreshed after the date
            // has been cleared.
            m_lastDayPlayed->Refresh();
        },
        true, true);
    DebugButtonControl::Create(
        parent, "Reset Tutorial",
        [] {
            Buttons().ResetTutorial();
            // This overwrites the player's real session count. At 2 the tutorial's condition is
            // not yet met; a count of 3 meets it.
            Profile::instance().meta().sessions = TUTORIAL_SESSIONS;
            Profile::Save();
        },
        true);
    DebugButtonControl::Create(parent, "Force Show Notification Icons", [this] {
        Buttons().ResetClickArray();
        Profile::Save();
        // The menu can be open while no home panel exists; the saved change then stands without an
        // icon update.
        if (HomePanel::IsAlive())
            HomePanel::instance().UpdateVisualHomeNotificationIcons();
        m_lastDayPlayed->Refresh();
    });
    DebugButtonControl::Create(
        parent, "Reset Picture Event button Tutorial",
        [] {
            Buttons().isNewPictureEventPositionTutorialShown = false;
            Profile::Save();
        },
        false, true);
    DebugSpacerControl::Create(parent);
    // The row is made after the buttons that refresh it. That works because they capture the page
    // and read this member when pressed, not when created.
    m_lastDayPlayed = DebugDateTimeControl::Create(
        parent, "Last Opened", [] { return Buttons().lastClickedDate; },
        [](DateTime date) {
            Buttons().lastClickedDate = date;
            Profile::Save();
        },
        {.isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);
}

} // namespace rummage
