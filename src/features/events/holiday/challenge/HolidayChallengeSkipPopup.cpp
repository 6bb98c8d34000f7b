/*
 * Puts the kept level's key and the current step's key side by side and records the player's
 * answer. Building the window places a frozen copy of the challenge's key holder in both
 * containers; each showing then sets the icons from the saved step numbers. A yes writes the
 * choice to the save and closes uncancelled, while the other two buttons close cancelled and leave
 * the save as it was.
 */
#include "features/events/holiday/challenge/HolidayChallengeSkipPopup.h"

#include "analytics/AnalyticsManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/templates/Templates.h"
#include "features/events/holiday/challenge/HolidayChallengeIcons.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "profile/Profile.h"
#include "profile/events/ProfileHolidayEvents.h"

namespace rummage {

void HolidayChallengeSkipPopup::OnInit()
{
    const std::string& path = HolidayChallengeManager::instance().properties()->keyHolderPrefabPath;
    for (const std::string_view container : {"KeyHolderCurrentContainer", "KeyHolderNextContainer"}) {
        const Ref<Object> holder = Templates::Instantiate(path, *Bind(container));
        if (!holder)
            continue;
        // With the timer hidden and the animator held at speed 0, both keys stand as still
        // pictures.
        holder->Find("TimerPill")->setActive(false);
        if (Animator* animator = holder->Get<Animator>())
            animator->setSpeed(0);
    }
}

void HolidayChallengeSkipPopup::OnShow(const Params&)
{
    const ProfileHolidayChallenge& saved = HolidayChallengeManager::saved();
    Bind<Image>("KeyHolderCurrentContainer/ObjectiveIcon")
        ->setPicture(HolidayChallengeIcons::StepIcon(saved.savedChallengeStepNum));
    Bind<Image>("KeyHolderNextContainer/ObjectiveIcon")
        ->setPicture(HolidayChallengeIcons::StepIcon(saved.currentStepNum));
}

void HolidayChallengeSkipPopup::OnUpdate()
{
    // The back key counts as a no only while the frame is active.
    if (Bind("Frame")->isActive())
        ClickOnBackKey("NoButton");
}

void HolidayChallengeSkipPopup::OnButtonClicked(const std::string& name)
{
    if (name == "NoButton")
        return Close(true);
    // The screen's exit asks this question again, so without this the only ways out would be to swap or to play.
    if (name == "CloseButton")
        return Close(true, {{std::string(LEAVE_HOME), true}});
    if (name != "YesButton")
        return;
    ProfileHolidayChallenge& saved = HolidayChallengeManager::saved();
    // Both flags are saved before Close, so whoever handles the uncancelled close already finds
    // the new choice in the save.
    saved.didConsumeLevelOption = true;
    saved.didWinChallengeLevel = false;
    Profile::Save();
    // The step reported is the current one, not the one of the kept level.
    AnalyticsManager::ReportEvent("holidayLevelSkipped",
        Json::Object({{"gameName", saved.currentChallengeID}, {"miniGameLevel", saved.currentStepNum}}));
    Close(false);
}

} // namespace rummage
