/*
 * Lists the known tutorials in two sections and puts two bulk buttons above them. Rows and buttons
 * work on the same completed ids in the profile, so a bulk change saves and then refreshes the
 * page to bring the switches in line.
 */
#include "tools/debugmenu/pages/DebugTutorialsPopup.h"

#include "level/tutorials/TutorialManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileTutorials.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/pages/DebugTutorialsPopupElement.h"

#include <fmt/core.h>

namespace rummage {

void DebugTutorialsPopup::CreateControls(Object& parent)
{
    // The button below keeps this reference, so the manager's list must outlive the page.
    const std::vector<TutorialProperties>& tutorials = TutorialManager::instance().properties();
    DebugButtonControl::Create(
        parent, "Mark All Complete",
        [this, &tutorials] {
            // Ids that are already completed are unaffected, as the set holds each once.
            for (const TutorialProperties& tutorial : tutorials)
                Profile::instance().tutorials().completed.insert(tutorial.id);
            Profile::Save();
            Refresh();
        },
        true);
    DebugButtonControl::Create(
        parent, "Mark All Incomplete",
        [this] {
            Profile::instance().tutorials().Reset();
            Profile::Save();
            Refresh();
        },
        false, true);

    const auto onLevelClicked = [this](DebugTutorialsPopupElement& row) {
        // Levels count from 0, so a tutorial at level 11 is announced as level 12.
        ShowToast(fmt::format("Progress set\nto level {0}", row.properties().level() + 1));
    };
    for (const auto& [type, header] : {std::pair(TutorialType::IN_GAME, "In-game Tutorials"),
             std::pair(TutorialType::METAGAME, "Metagame Tutorials")}) {
        DebugSpacerControl::Create(parent);
        DebugHeaderControl::Create(parent, header);
        // Collected first so that the last row is known when corners are set; a lone tutorial is
        // both top and bottom.
        std::vector<const TutorialProperties*> ofType;
        for (const TutorialProperties& tutorial : tutorials) {
            if (tutorial.type == type)
                ofType.push_back(&tutorial);
        }
        for (size_t i = 0; i < ofType.size(); ++i)
            DebugTutorialsPopupElement::Create(parent, *ofType[i], onLevelClicked, i == 0, i + 1 == ofType.size());
    }
}

} // namespace rummage
