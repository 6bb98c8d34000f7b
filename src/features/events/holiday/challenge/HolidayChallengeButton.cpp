/*
 * Keeps a home button in step with the running challenge. A loaded challenge, an unlock, or a
 * status change that Update notices reaches OnEventChanged, while Refresh sets the look, the ring
 * and the icons from the manager and the profile. After a won level Animate starts a coroutine
 * that sweeps the ring from the old share to the new one, and while its handle is set Refresh
 * leaves the ring and icons to it. A tap gives the intro popup if that is due and goes to the
 * challenge's screen otherwise.
 */
#include "features/events/holiday/challenge/HolidayChallengeButton.h"

#include "app/audio/SoundEffectManager.h"
#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Graphic.h"
#include "features/events/common/ProgressRing.h"
#include "features/events/holiday/challenge/HolidayChallengeIcons.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "home/HomePanel.h"
#include "profile/events/ProfileHolidayEvents.h"

namespace rummage {
namespace {

using Status = HolidayChallengeManager::Status;

HolidayChallengeManager& challenge()
{
    return HolidayChallengeManager::instance();
}

// DONE is live too: a player past the last step keeps the button and its time until the challenge
// ends.
bool IsLive(Status status)
{
    return status == Status::ACTIVE || status == Status::DONE;
}

} // namespace

void HolidayChallengeButton::Init()
{
    EventButton::Init();
    m_progressFill = Bind<Graphic>("ProgressFill");
    m_sparkPivot = Bind("SparkPivot");
    m_progressBarFullAnimation = Bind("ProgressBarFullAnimation");
    HolidayChallengeManager::OnEventLoaded.Subscribe(this, &HolidayChallengeButton::OnEventChanged);
    challenge().OnUnlocked.Subscribe(this, &HolidayChallengeButton::OnEventChanged);
}

std::optional<bool> HolidayChallengeButton::isEventOn() const
{
    if (!challenge().isEnabled() || !challenge().isCurrentEventLoad())
        return false;
    // The empty answer means that it cannot be told yet, since without a ready clock or an online
    // status the window is unknown.
    if (!Clock::isReady() || challenge().status() == Status::OFFLINE)
        return std::nullopt;
    // A locked player sees the button as well while some challenge of the schedule is within its
    // window.
    return IsLive(challenge().status()) || challenge().shouldShowButtonLocked();
}

int HolidayChallengeButton::unlockLevel() const
{
    return challenge().unlockLevel();
}

std::optional<TimeSpan> HolidayChallengeButton::timeLeft() const
{
    if (isLocked() || !IsLive(challenge().status()))
        return std::nullopt;
    return challenge().timeRemaining();
}

bool HolidayChallengeButton::forceHideNotification() const
{
    // No notification while the ring is filling up to its target, or while the popup or the move
    // to the screen is due anyway.
    return m_isFullFlow || challenge().IsGoingToShowPopup() || challenge().IsGoingToMoveToScreen();
}

void HolidayChallengeButton::Update()
{
    EventButton::Update();
    // A hidden button has no Update; a shown one follows the status as it changes.
    if (const int status = static_cast<int>(challenge().status()); status != m_shownStatus && !animating()) {
        // Noted outside an animation only. A change during one still differs from m_shownStatus
        // afterwards, so the next Update picks it up.
        m_shownStatus = status;
        OnEventChanged();
    }
}

void HolidayChallengeButton::Refresh()
{
    const HolidayChallengeProperties* properties = challenge().properties();
    if (properties && challenge().isCurrentEventLoad())
        LoadVisual(properties->currentEventButtonPrefabPath);
    if (!animating()) {
        const bool isActive = challenge().status() == Status::ACTIVE;
        Bind("ProgressRing")->setActive(isActive);
        // Shines from the moment the target is met until the step's rewards have been claimed.
        m_progressBarFullAnimation->setActive(isActive
            && HolidayChallengeManager::saved().currency.value() >= challenge().currentStepTarget()
            && !HolidayChallengeManager::saved().didRecieveObjectiveRewards);
        // Currency that the panel still holds as earnings is left out, so that Animate has
        // something to count up. With 30 saved, 10 of them just won, and a target of 40, the ring
        // stands at 20 of 40.
        if (isActive)
            ShowProgress(Progress(panel().collected(EARNINGS_KEY)));
        if (const Ref<Image> icon = Find<Image>("CurrencyIcon"))
            icon->setPicture(HolidayChallengeIcons::CurrentStepIcon());
        if (const Ref<Object> present = Find("PresentIcon"))
            present->setActive(isActive);
    }
    RefreshGameObject();
}

void HolidayChallengeButton::LoadVisual(const std::string& path)
{
    // A path with no template leaves m_visual null, so the same path is tried again at the next
    // refresh.
    if (path == m_visualPath && m_visual)
        return;
    if (m_visual)
        m_visual->Destroy();
    m_visualPath = path;
    m_visual = Templates::Exists(path) ? Templates::Instantiate(path, *Bind("VisualContainer")) : nullptr;
}

float HolidayChallengeButton::Progress(int uncounted) const
{
    const int target = challenge().currentStepTarget();
    // No target, as before the details are read, shows a full ring and keeps the division below
    // from a zero.
    if (target <= 0)
        return 1;
    const int currency = HolidayChallengeManager::saved().currency.value();
    // Held at both ends: 50 of 40 shows a full ring, and more uncounted than saved shows an empty
    // one.
    return std::clamp(static_cast<float>(std::max(0, currency - uncounted)) / static_cast<float>(target), 0.f, 1.f);
}

void HolidayChallengeButton::ShowProgress(float fraction)
{
    ProgressRing::Show(*m_progressFill, *m_sparkPivot, fraction);
}

void HolidayChallengeButton::Animate()
{
    const int amount = panel().collected(EARNINGS_KEY);
    if (amount > 0 && isActive() && IsLive(challenge().status()))
        m_animation = StartCoroutine(CollectCurrency(amount));
}

Coroutine HolidayChallengeButton::CollectCurrency(int amount)
{
    const ProfileHolidayChallenge& saved = HolidayChallengeManager::saved();
    // Stays true until the coroutine ends, and meanwhile isGoingToShowPopupOrScreen and
    // forceHideNotification answer from it.
    m_isFullFlow = saved.currency.value() >= challenge().currentStepTarget() && !saved.didRecieveObjectiveRewards;
    // The win is already in the saved currency, so the start is found by taking it off again. With
    // 30 saved, an amount of 10 and a target of 40, the ring goes from 0.5 to 0.75.
    const float from = Progress(amount);
    const float to = Progress(0);
    Bind<Image>("Token")->setPicture(HolidayChallengeIcons::CurrentStepIcon());
    PlayCollect(amount);
    SoundEffectManager::Play("holidayChallengeCollect");
    // The ring waits for the collect animation's event before it moves.
    co_await mainAnimator()->UntilEvent();
    for (float elapsed = 0; elapsed < SPARK_MOVE_DURATION; elapsed += Time::unscaledDeltaTime()) {
        ShowProgress(std::lerp(from, to, Eased(Ease::IN_CUBIC, elapsed / SPARK_MOVE_DURATION)));
        co_await NextFrame();
    }
    // The loop's last frame falls short of the full duration, so the exact end value is set here.
    ShowProgress(to);
    if (m_isFullFlow) {
        m_progressBarFullAnimation->setActive(true);
        co_await mainAnimator()->PlayToEnd("CollectToFull");
    }
    m_isFullFlow = false;
    // Clearing the handle makes animating() false, which lets Update and Refresh touch the ring
    // again.
    m_animation = nullptr;
}

void HolidayChallengeButton::ResetButton()
{
    EventButton::ResetButton();
    // A stopped coroutine does not reach its own last lines, so the handle and the flag are
    // cleared here. Left set, they would hold back refreshes and notifications.
    if (m_animation)
        StopCoroutine(m_animation);
    m_animation = nullptr;
    m_isFullFlow = false;
}

void HolidayChallengeButton::DisableFullStateBtn()
{
    m_progressBarFullAnimation->setActive(false);
}

void HolidayChallengeButton::OnClicked()
{
    if (!TryShowStartPopup(challenge(), panel()))
        MoveToScreen(panel(), "button");
}

bool HolidayChallengeButton::TryShowStartPopup(HolidayChallengeManager& manager, HomePanel& panel)
{
    // A true answer has already marked the popup as shown and saved that, so it must be followed
    // by showing it.
    if (!manager.HandleStartPopup())
        return false;
    PopupManager::instance().Show(
        manager.properties()->currentIntroPopupName, {&panel, [&panel](bool canceled, const Params&) {
                                                          if (!canceled)
                                                              MoveToScreen(panel, "forcePopup");
                                                          else
                                                              panel.Refresh();
                                                      }});
    return true;
}

void HolidayChallengeButton::MoveToScreen(HomePanel& panel, std::string_view uiType)
{
    if (challenge().status() == Status::OFFLINE)
        return;
    panel.ReportInteraction(uiType, "holidayChallenge");
    panel.MoveToScreen("holidayChallenge");
}

} // namespace rummage
