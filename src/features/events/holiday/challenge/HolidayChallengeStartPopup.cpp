#include "features/events/holiday/challenge/HolidayChallengeStartPopup.h"

#include "app/audio/MusicManager.h"
#include "engine/animation/Animator.h"
#include "engine/values/Format.h"
#include "features/events/common/Countdown.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "profile/events/ProfileHolidayEvents.h"

namespace rummage {

void HolidayChallengeStartPopup::OnInit()
{
    if (Animator* animator = object().Get<Animator>())
        animator->setSpeed(0);
}

void HolidayChallengeStartPopup::OnShow(const Params&)
{
    if (Animator* animator = object().Get<Animator>())
        animator->setSpeed(1);
    MusicManager::CrossFade(Format("{0}Loop", HolidayChallengeManager::saved().currentChallengeID), 0);
    // An intro that counts out leads to nothing: it closes, and the end plays out at home.
    Bind<Countdown>("TimerText")
        ->Follow(
            [] { return std::optional(HolidayChallengeManager::instance().timeRemaining()); }, [this] { Close(true); });
}

void HolidayChallengeStartPopup::OnButtonClicked(const std::string& name)
{
    // The back key and the close button do nothing: the intro leads on to the challenge.
    if (name == "StartButton")
        Close(false);
}

} // namespace rummage
