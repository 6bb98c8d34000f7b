/*
 * Drives the home button from the warm-up manager's status: its visibility, look, timer, progress
 * ring and shine. Init subscribes to status changes and unlocks, while Refresh loads the event's
 * visual and draws the resting state. After a level, Animate starts a coroutine that fills the
 * ring from the old share to the new one. The routine handle is the shared state: while it is set,
 * Refresh leaves the ring and the shine alone.
 */
#include "features/events/challenges/warmup/WarmUpChallengeButton.h"

#include "app/audio/SoundEffectManager.h"
#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Graphic.h"
#include "features/events/challenges/warmup/WarmUpChallengeClaim.h"
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"
#include "features/events/common/ProgressRing.h"
#include "home/HomePanel.h"
#include "profile/events/ProfileChallenges.h"

namespace rummage {
namespace {

using Status = WarmUpChallengeStatus;

constexpr float FILL_SECONDS = 0.6f;

WarmUpChallengeManager& warmUp()
{
    return WarmUpChallengeManager::instance();
}

} // namespace

void WarmUpChallengeButton::Init()
{
    EventButton::Init();
    m_progressFill = Bind<Graphic>("ProgressFill");
    m_sparkPivot = Bind("SparkPivot");
    m_progressBarFullAnimation = Bind("ProgressBarFullAnimation");
    warmUp().OnStatusChanged.Subscribe(this, &WarmUpChallengeButton::OnEventChanged);
    warmUp().OnUnlocked.Subscribe(this, &WarmUpChallengeButton::OnEventChanged);
}

// Three answers: false when the feature is disabled, no value while the clock or the status is not
// yet known, and otherwise whether the button shows.
std::optional<bool> WarmUpChallengeButton::isEventOn() const
{
    if (!warmUp().isEnabled())
        return false;
    if (!Clock::isReady() || warmUp().status() == Status::OFFLINE)
        return std::nullopt;
    // An active event also needs its visual loaded, so a missing template keeps the button hidden
    // unless it is due to show locked.
    return (warmUp().status() == Status::ACTIVE && m_visual) || warmUp().shouldShowButtonLocked();
}

int WarmUpChallengeButton::unlockLevel() const
{
    return warmUp().unlockLevel();
}

std::optional<TimeSpan> WarmUpChallengeButton::timeLeft() const
{
    if (isLocked() || warmUp().status() != Status::ACTIVE)
        return std::nullopt;
    return warmUp().timeRemaining();
}

bool WarmUpChallengeButton::forceHideNotification() const
{
    return warmUp().IsGoingToShowPopup();
}

void WarmUpChallengeButton::Refresh()
{
    if (const auto path = warmUp().buttonPath())
        LoadVisual(*path);
    // CollectItems owns the ring and the shine while it runs; drawing here would make the ring
    // jump.
    if (!animating()) {
        const bool isReady = warmUp().status() == Status::ACTIVE && warmUp().atLeastOneChestAvailable();
        m_progressBarFullAnimation->setActive(isReady);
        ShowProgress(Progress(panel().collected(EARNINGS_KEY)));
    }
    RefreshGameObject();
}

void WarmUpChallengeButton::LoadVisual(const std::string& path)
{
    // Requiring the visual as well means that a path whose template was missing is tried again at
    // the next refresh.
    if (path == m_visualPath && m_visual)
        return;
    if (m_visual)
        m_visual->Destroy();
    m_visualPath = path;
    Object& container = *Bind("VisualContainer");
    m_visual = Templates::Exists(path) ? Templates::Instantiate(path, container) : nullptr;
}

float WarmUpChallengeButton::Progress(int uncounted) const
{
    const ProfileWarmUpChallenge& saved = WarmUpChallengeManager::entry();
    // After the last chest tiersRewarded equals NUM_OF_TIERS, so the tier is held to the last
    // valid one for the lookup below.
    const int tier = std::clamp(saved.tiersRewarded, 0, WarmUpChallengeManager::NUM_OF_TIERS - 1);
    const int size = warmUp().GetNumOfItemsDividedByTier(tier);
    if (saved.tiersRewarded >= WarmUpChallengeManager::NUM_OF_TIERS)
        return 1;
    // Guards the division below against an empty tier.
    if (size <= 0)
        return 1;
    // With 12 of 20 items collected and 5 uncounted, the share is 7 / 20 = 0.35; counting them
    // brings it to 0.6.
    return std::clamp(static_cast<float>(warmUp().GetItemsCollectedOnTier(tier) - uncounted) / size, 0.0f, 1.0f);
}

void WarmUpChallengeButton::ShowProgress(float fraction)
{
    ProgressRing::Show(*m_progressFill, *m_sparkPivot, fraction);
}

void WarmUpChallengeButton::Animate()
{
    const int items = panel().collected(EARNINGS_KEY);
    if (items > 0 && isLive() && warmUp().status() == Status::ACTIVE)
        m_animation = StartCoroutine(CollectItems(items));
}

Coroutine WarmUpChallengeButton::CollectItems(int items)
{
    const float from = Progress(items);
    const float to = Progress(0);
    PlayCollect(items);
    SoundEffectManager::Play("warmUpChallengeCollect");
    // The ring waits for the animator's event before it starts to move.
    co_await mainAnimator()->UntilEvent();
    for (float elapsed = 0; elapsed < FILL_SECONDS; elapsed += Time::unscaledDeltaTime()) {
        ShowProgress(std::lerp(from, to, Eased(Ease::IN_CUBIC, elapsed / FILL_SECONDS)));
        co_await NextFrame();
    }
    // The loop ends before the full fraction, so the exact end is set here.
    ShowProgress(to);
    if (warmUp().atLeastOneChestAvailable()) {
        SoundEffectManager::Play("warmUpChallengeComplete");
        m_progressBarFullAnimation->setActive(true);
        co_await mainAnimator()->PlayToEnd("WarmUpChallengeIconCollectBtn");
    }
    // Hands the ring back to Refresh, which checks this handle through animating().
    m_animation = nullptr;
}

void WarmUpChallengeButton::ResetButton()
{
    EventButton::ResetButton();
    // A stopped coroutine does not reach its own last line, so the handle is cleared here as well.
    if (m_animation)
        StopCoroutine(m_animation);
    m_animation = nullptr;
}

void WarmUpChallengeButton::OnClicked()
{
    if (!WarmUpChallengeClaim::TryClaim(panel()) && warmUp().status() == Status::ACTIVE) {
        warmUp().HandleForceEventPopup();
        WarmUpChallengeClaim::ShowEventPopup();
    }
}

} // namespace rummage
