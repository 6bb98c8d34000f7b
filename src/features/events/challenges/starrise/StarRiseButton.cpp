/*
 * Drives a home button that shows progress through milestones. Refresh draws the ring as it stood
 * before the last level's stars, by subtracting collected() from the current value; Animate then
 * starts Collect, which fills the ring to the present value. While m_animation is set, Refresh
 * leaves the ring and marker alone, so the two do not fight over them. m_lastCompletedMilestone
 * links them: it remembers which completion has been shown, so that the claim marker does not
 * appear ahead of the fill.
 */
#include "features/events/challenges/starrise/StarRiseButton.h"

#include "base/Clock.h"
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/UIParticles.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "features/events/challenges/starrise/StarRiseManager.h"
#include "features/events/common/ProgressRing.h"
#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

#include <fmt/core.h>

namespace rummage {

StarRiseButton::StarRiseButton() : m_starRise(StarRiseManager::instance()) { }

void StarRiseButton::Init()
{
    HomePanelButtonBase::Init();
    m_fill = Bind<Graphic>("ProgressFill");
    m_spark = Bind<UIParticles>("Spark");
    m_progressBarFullAnimation = Bind("ProgressBarFullAnimation");
    m_progressContainer = Bind("StarRiseProgressBarContainer");
    m_claimMarker = Bind("ClaimButton");
    m_multipliers = Bind("MultiplierContainer");
    m_progressBarFullAnimation->setActive(false);
}

// Finishing the milestones does not remove the button while rewards are unclaimed. An event that
// runs twice a week must also be inside its window.
bool StarRiseButton::isFeatureActive() const
{
    if (!m_starRise.isEnabled())
        return false;
    if (!m_starRise.CanContinueProgressRewards() && m_starRise.GetUnclaimedRewardsCount() == 0)
        return false;
    return !m_starRise.isTwoTimesPerWeek() || m_starRise.IsInsideEventWindow();
}

int StarRiseButton::unlockLevel() const
{
    // The feature compares with the saved level as it stands; the base adds the 1 of a level number.
    return m_starRise.unlockLevel() + 1;
}

std::optional<TimeSpan> StarRiseButton::timeLeft() const
{
    const TimeSpan left = m_starRise.timeRemaining();
    // Gives no time once the milestones are used up, even if the event still runs, and Update then
    // blanks the label.
    if (!m_starRise.CanContinueProgressRewards() || left <= TimeSpan())
        return std::nullopt;
    return left;
}

void StarRiseButton::Update()
{
    HomePanelButtonBase::Update();
    // An event that has ended counts nothing down while it waits for the home chain to start the next.
    if (!timeLeft())
        SetLabel({});
}

bool StarRiseButton::isVisibleForAnimation() const
{
    return isActive() && Clock::isReady();
}

int StarRiseButton::collected() const
{
    return panel().collected("starRiseStarsAwarded");
}

// For a milestone from 100 to 160, 130 stars give 30 / 60 = 0.5, and 170 are capped at 1. A
// milestone without width counts as full, which avoids dividing by zero. The 64-bit arithmetic
// keeps the subtraction from overflowing.
float StarRiseButton::FractionOf(int stars) const
{
    const StarRiseMilestone& milestone = m_starRise.GetMilestoneForValue(static_cast<float>(stars));
    const int64_t width = int64_t{milestone.endValue} - milestone.startValue;
    if (width <= 0)
        return 1;
    return static_cast<float>(std::min(width, int64_t{stars} - milestone.startValue)) / static_cast<float>(width);
}

void StarRiseButton::setProgress(float fraction)
{
    ProgressRing::Show(*m_fill, *m_spark->object().parent(), std::clamp(fraction, 0.f, 1.f));
}

void StarRiseButton::Refresh()
{
    RefreshGameObject();
    if (!isActive() || animating())
        return;
    // Taken on the first look alone; later changes come from Collect, after the ring has filled.
    if (!m_lastCompletedMilestone)
        m_lastCompletedMilestone = m_starRise.GetLastCompletedMilestone();
    const bool canClimb = !isLocked() && Clock::isReady() && m_starRise.CanContinueProgressRewards();
    m_progressContainer->setActive(canClimb);
    Bind("PresentIcon")->setActive(canClimb);
    m_multipliers->setActive(canClimb);
    if (canClimb) {
        // With a current value of 170 and 40 stars just collected, the ring shows 130, the point
        // from which Collect starts.
        setProgress(FractionOf(std::max(0, m_starRise.currentValue() - collected())));
        ShowMultiplier();
    }
    ShowClaimMarker(false);
}

void StarRiseButton::ShowMultiplier()
{
    for (int i = 1; i <= StarRiseManager::MAX_STARS_MULTIPLIER; ++i)
        Bind(fmt::format("MultiplierContainer{:02}", i))->setActive(i == m_starRise.multiplier());
}

void StarRiseButton::ShowClaimMarker(bool afterFill)
{
    const int unclaimed = m_starRise.GetUnclaimedRewardsCount();
    // Two or more unclaimed rewards show the marker at once. A single one shows early just when
    // its milestone is the one already remembered, so a fresh completion stays hidden until
    // Collect passes afterFill.
    bool shown = unclaimed > 0;
    // A single reward that the last level completed waits for the ring to fill.
    if (!afterFill && m_starRise.CanContinueProgressRewards() && unclaimed == 1)
        shown = m_starRise.GetLastCompletedMilestone() == m_lastCompletedMilestone.value_or(-1);
    m_claimMarker->setActive(!isLocked() && Clock::isReady() && shown);
}

void StarRiseButton::Animate()
{
    const int stars = collected();
    // The saved level must be above the unlock level, and there must be stars and milestones;
    // otherwise no animation starts and the button stays as Refresh left it.
    const int savedLevel = Profile::instance().progress().savedLevel;
    if (stars <= 0 || !isLive() || !Clock::isReady() || m_starRise.unlockLevel() >= savedLevel
        || m_starRise.totalMilestones() == 0)
        return;
    StopCoroutine(m_animation);
    m_animation = StartCoroutine(Collect(stars));
}

// Works within the milestone that the stars began in. For 100 to 160, with 40 stars reaching 170,
// it starts at 0.5, climbs 70 of 60 and so ends full at 1; the surplus is not drawn here.
Coroutine StarRiseButton::Collect(int stars)
{
    const int before = std::max(0, m_starRise.currentValue() - stars);
    const StarRiseMilestone& milestone = m_starRise.GetMilestoneForValue(static_cast<float>(before));
    const float start = FractionOf(before);
    const int64_t width = int64_t{milestone.endValue} - milestone.startValue;
    const int64_t climbed = int64_t{m_starRise.currentValue()} - milestone.startValue;
    const bool isFull = climbed >= width;
    const float end = width <= 0 ? 1 : static_cast<float>(std::min(width, climbed)) / static_cast<float>(width);

    Bind<Text>("CounterText")->setText(fmt::format("+{}", stars));
    mainAnimator()->Play(isFull ? "CollectFull" : "Collect");
    // The ring waits for an event in the button's animation, so it does not move before that
    // point.
    co_await mainAnimator()->UntilEvent();
    // A ring hidden in the hierarchy skips the fill, but the full state below is still handled.
    if (m_progressContainer->isActiveInHierarchy()) {
        m_spark->Play();
        for (float time = 0; time < SPARK_MOVE_DURATION; time += Time::deltaTime()) {
            setProgress(Easing::Apply(start, end, time, SPARK_MOVE_DURATION, Easing::IN_CUBIC));
            co_await NextFrame();
        }
        setProgress(end);
        m_spark->Stop();
    }
    if (isFull) {
        m_progressBarFullAnimation->setActive(true);
        // Remembered now so that later calls to Refresh, which pass false, keep the marker that
        // this fill has earned.
        m_lastCompletedMilestone = m_starRise.GetLastCompletedMilestone();
        ShowClaimMarker(true);
    }
    co_await mainAnimator()->UntilEnd();
}

void StarRiseButton::ResetButton()
{
    HomePanelButtonBase::ResetButton();
    StopCoroutine(m_animation);
}

void StarRiseButton::DisableFullStateBtn()
{
    m_progressBarFullAnimation->setActive(false);
}

void StarRiseButton::OnClicked()
{
    panel().MoveToScreen("starRise");
}

} // namespace rummage
