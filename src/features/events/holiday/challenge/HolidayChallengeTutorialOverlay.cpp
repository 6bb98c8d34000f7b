/*
 * Dresses the tutorial's pictures, title and lines for the running challenge whenever the overlay
 * animates. Pictures come from the challenge's properties, and texts from string keys built with
 * its id.
 */
#include "features/events/holiday/challenge/HolidayChallengeTutorialOverlay.h"

#include "app/strings/StringManager.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/values/Format.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "profile/events/ProfileHolidayEvents.h"

namespace rummage {

void HolidayChallengeTutorialOverlay::OnAnimate()
{
    const HolidayChallengeProperties* properties = HolidayChallengeManager::instance().properties();
    if (!properties)
        return;
    const std::string& id = HolidayChallengeManager::saved().currentChallengeID;
    // An empty path leaves the picture that is already in place; the same goes for the chests
    // below.
    if (!properties->tutorialOverlaySpecialItemsIcon.empty())
        Bind<Image>("TutorialIllustration02")->setPicture(properties->tutorialOverlaySpecialItemsIcon);
    if (!properties->tutorialOverlayChestsIcon.empty())
        Bind<Image>("TutorialIllustration03")->setPicture(properties->tutorialOverlayChestsIcon);
    Bind<Image>("TutorialIllustration01")->setPicture(properties->StepIcon(1));
    Bind<Text>("TitleText")->setText(StringManager::GetString(Format("holidayChallenge{0}StartPopupTitle", id)));
    for (int line = 1; line <= 3; ++line) {
        Bind<Text>(Format("Tutorial0{0}/TutorialText", line))
            ->setText(StringManager::GetString(Format("holidayChallenge{0}TutorialOverlayText{1}", id, line)));
    }
}

} // namespace rummage
