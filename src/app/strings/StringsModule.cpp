/*
 * Makes the text components known to the templates and adds the StringManager to the scene.
 */
#include "app/strings/StringsModule.h"

#include "app/strings/LanguageSelectionPopup.h"
#include "app/strings/StringManager.h"
#include "app/strings/TextGroup.h"
#include "app/strings/TextHighlight.h"
#include "app/strings/TextLocalization.h"
#include "app/strings/TextWidthLimit.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"

namespace rummage {

void InstallStrings(Scene& scene)
{
    Components::Register<LanguageSelectionPopup, TextGroup, TextHighlight, TextLocalization, TextWidthLimit>();
    // These attributes bring in their component by themselves. "refreshOnUpdate" is not among
    // them, so alone it adds no TextLocalization.
    Components::Imply<TextLocalization>({"string"});
    Components::Imply<TextHighlight>({"highlightColor"});
    Components::Imply<TextWidthLimit>({"maxTextWidth"});
    scene.AddManager<StringManager>();
}

} // namespace rummage
