/*
 * Drives a pass's home button: its ring, spark, claim marker and countdown. Refresh sets the
 * resting state, and Animate starts the Collect coroutine, which plays what the last level won.
 * The two share m_animation: while it runs, Refresh leaves the ring and marker alone. The subclass
 * supplies the segments, the progress and the pass's state.
 */
#include "features/passes/common/PassButton.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/UIParticles.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "features/events/common/ProgressRing.h"
#include "home/HomePanel.h"

#include <cmath>

namespace rummage {

void PassButton::Init()
{
    HomePanelButtonBase::Init();
    m_fill = Bind<Graphic>("ProgressFill");
    m_spark = Bind<UIParticles>("Spark");
    m_progressBarFullAnimation = Bind("ProgressBarFullAnimation");
    m_claimMarker = Bind("ClaimButton");
    m_progressBarFullAnimation->setActive(false);
    m_claimMarker->setActive(false);
}

std::optional<TimeSpan> PassButton::timeLeft() const
{
    // Waiting rewards hide the countdown, even while the pass still runs.
    if (!isCounting() || hasRewardsPending())
        return std::nullopt;
    return std::max(remaining(), TimeSpan());
}

void PassButton::setProgress(float fraction)
{
    ProgressRing::Show(*m_fill, *m_spark->object().parent(), std::clamp(fraction, 0.f, 1.f));
}

void PassButton::Refresh()
{
    RefreshGameObject();
    if (!isActive() || animating())
        return;
    if (isLocked() || !Clock::isReady() || !isCounting()) {
        m_claimMarker->setActive(false);
        setProgress(0);
        return;
    }
    ShowClaimMarker();
    // What the level just won is still to fly in: the ring waits where it stood before.
    const std::vector<std::pair<float, float>> steps = collectSteps(panel().collected(collectedKey()));
    // With segments 0.6 to 1 and 0 to 0.3, the ring waits at 0.6; with none it shows the current
    // progress.
    setProgress(steps.empty() ? progress() : steps.front().first);
}

void PassButton::ShowClaimMarker()
{
    m_claimMarker->setActive(!isLocked() && Clock::isReady() && hasRewardsPending());
}

void PassButton::Animate()
{
    const int collected = panel().collected(collectedKey());
    if (collected <= 0 || !isLive() || !Clock::isReady() || isLocked() || !isCounting())
        return;
    std::vector<std::pair<float, float>> steps = collectSteps(collected);
    // Segments that do not move forward are dropped. Collect reads the first one without a check,
    // so an empty list must stop here.
    std::erase_if(steps, [](const auto& step) { return step.first >= step.second; });
    if (steps.empty())
        return;
    StopCoroutine(m_animation);
    m_animation = StartCoroutine(Collect(collected, std::move(steps)));
}

Coroutine PassButton::Collect(int collected, std::vector<std::pair<float, float>> steps)
{
    m_progressBarFullAnimation->setActive(false);
    setProgress(steps.front().first);
    PlayCollect(collected);
    // The ring holds still until the main animator's event, then starts to fill.
    co_await mainAnimator()->UntilEvent();
    bool completedTier = false;
    for (const auto& [start, end] : steps) {
        m_spark->Play();
        for (float time = 0; time < SPARK_MOVE_DURATION; time += Time::deltaTime()) {
            setProgress(Easing::Apply(start, end, time, SPARK_MOVE_DURATION, Easing::IN_CUBIC));
            co_await NextFrame();
        }
        // The loop can stop short of the end, so the exact value is set here.
        setProgress(end);
        // One full segment is enough: 0.6 to 1 followed by 0 to 0.3 still counts as a completed
        // tier.
        completedTier = completedTier || std::abs(end - 1) < 1e-4f;
    }
    m_spark->Stop();
    m_progressBarFullAnimation->setActive(completedTier);
    // Needed here because Refresh skips the marker while this coroutine runs.
    ShowClaimMarker();
    co_await mainAnimator()->UntilEnd();
}

void PassButton::ResetButton()
{
    HomePanelButtonBase::ResetButton();
    // Stopping the coroutine skips its last steps, so the full-bar effect is switched off by hand.
    StopCoroutine(m_animation);
    m_progressBarFullAnimation->setActive(false);
}

void PassLastChanceButton::OnClicked()
{
    // Both last chances report under the level pass's name.
    HomePanel::ReportIcon("lastChanceLevelPass");
    HomePanel& home = panel();
    PopupManager::instance().Show(
        offerPopup(), {this, [&home](bool, const Params&) { home.RefreshButtons(); }}, {{"isFromLastChance", true}});
}

} // namespace rummage
