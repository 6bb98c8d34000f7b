/*
 * Shows whether haptics are supported and offers the haptic types as a group of choices, whose
 * selection is read from and written to the haptics manager.
 */
#include "tools/debugmenu/pages/DebugHapticsPopup.h"

#include "app/audio/HapticsManager.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleGroupControl.h"

namespace rummage {

void DebugHapticsPopup::CreateControls(Object& parent)
{
    DebugLabelControl::Create(parent, "Supported Device",
        {.text = HapticsManager::SupportHaptics() ? "Yes" : "No", .isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Override Haptic type");
    // The group works with plain integers, so the enum is cast on the way out and back on the way
    // in. The choices are generated from the same enum, which keeps the numbers matched when a
    // type is added.
    DebugToggleGroupControl::Create(
        parent, DebugChoiceControl::EnumChoices<EHapticType>(DebugChoiceControl::CapitalsOrTitleCase),
        [] { return static_cast<int>(HapticsManager::instance().overrideType()); },
        [](int value) { HapticsManager::instance().SetOverrideType(static_cast<EHapticType>(value)); }, true, true);
}

} // namespace rummage
