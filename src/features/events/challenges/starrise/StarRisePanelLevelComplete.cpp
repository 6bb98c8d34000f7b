/*
 * Shows on the level-complete panel what a level added to star rise, and animates the bar from the
 * old total to the new one. Show() sets the labels and arms a one-time setup, which Update()
 * performs on the next frame by working back to the total before the win. StartAnimation() then
 * runs Fill(), which climbs rung by rung and ends with the change of the multiplier badge.
 * m_formerValue and m_formerMilestoneEnd carry the position of the climb between these steps.
 */
#include "features/events/challenges/starrise/StarRisePanelLevelComplete.h"

#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "features/events/challenges/starrise/StarRiseManager.h"
#include "level/Level.h"

#include <fmt/core.h>

namespace rummage {
namespace {

/// How long the new multiplier waits, in lengths of the old one's transition.
constexpr float TRANSITION_HOLD = 1.33f;

StarRiseManager& starRise()
{
    return StarRiseManager::instance();
}

float current()
{
    return static_cast<float>(starRise().currentValue());
}

} // namespace

void StarRisePanelLevelComplete::Show(const Level& level, const std::string& timerText)
{
    const LevelBadge badge = level.badge();
    Bind("ExtraHardContainer")->setActive(badge == LevelBadge::EXTREME);
    Bind("HardContainer")->setActive(badge == LevelBadge::HARD);
    Bind("NormalContainer")->setActive(badge != LevelBadge::EXTREME && badge != LevelBadge::HARD);
    Bind<Text>("TimerContainer/Label")->setText(timerText);
    const int stars = level.stats().starsAwarded;
    // The multiplier moves on only when the game screen closes the level, so it is still this level's.
    m_totalStarsAdded = starRise().CalculateStarsToAdd(stars);
    for (int i = 0; i < 3; ++i)
        Bind(fmt::format("StarOn{:02}", i + 1))->setActive(i < stars);
    Bind<Text>("StarsAddedText")->setText(fmt::format("+{}", m_totalStarsAdded));
    ShowMultiplier(starRise().multiplier());
    // Arms Update() again for this level and stops an animation that may still be running from an
    // earlier one.
    m_isFillShown = false;
    StopCoroutine(m_routine);
}

void StarRisePanelLevelComplete::Update()
{
    // The stars of this level are counted by the time the panel's first frame comes.
    if (std::exchange(m_isFillShown, true))
        return;
    InitProgressFill();
    UpdateProgressBarGoals();
}

void StarRisePanelLevelComplete::StartAnimation()
{
    // The animation may be asked for before the first frame; Fill() needs the former value and
    // rung end that this sets.
    if (!m_isFillShown)
        Update();
    StopCoroutine(m_routine);
    // The old routine is stopped first, as two of them would write to the same bar.
    m_routine = StartCoroutine(Fill());
}

float StarRisePanelLevelComplete::fill() const
{
    return Bind<Graphic>("ProgressFill")->fillAmount();
}

// Scales a rung's progress to the part of the bar that it may use; the top rung has its own limit.
float StarRisePanelLevelComplete::MaxFill(float stars) const
{
    return starRise().IsInLastStarRiseMilestone(stars) ? LAST_GOAL_MAX_FILL : GOAL_1_MAX_FILL;
}

void StarRisePanelLevelComplete::InitProgressFill()
{
    // With 31 stars now and 12 added, the bar starts from 19; on a rung from 10 to 25 that is 9 /
    // 15 = 0.6 of its maximum fill. The floor at 0 covers a total smaller than the stars added.
    m_formerValue = std::max(current() - static_cast<float>(m_totalStarsAdded), 0.f);
    const StarRiseMilestone& former = starRise().GetMilestoneForValue(m_formerValue);
    m_formerMilestoneEnd = former.endValue;
    Bind<Graphic>("ProgressFill")->setFillAmount(former.GetCurrentProgress(m_formerValue) * MaxFill(m_formerValue));
}

void StarRisePanelLevelComplete::UpdateProgressBarGoals()
{
    const int index = starRise().GetMilestoneIndex(m_formerValue);
    // Shows one goal for each rung above the current one, as far as there are goals: with 3 rungs
    // and index 1, Goal01 passes with 2 < 3 and Goal02 fails with 3 < 3.
    for (int j = 0; j < GOALS; ++j)
        Bind(fmt::format("Goal{:02}", j + 1))->setActive(index + j + 1 < starRise().totalMilestones());
}

// On rungs 0-10, 10-25 and 25-45, going from 19 to 31 takes two turns. The first fills to the
// maximum, since 31 lies on another rung, then sets the former value to 25 and empties the bar.
// The second stays on the top rung and stops at 6 / 20 = 0.3 of its maximum.
Coroutine StarRisePanelLevelComplete::Fill()
{
    // Each turn fills to a goal; the ladder bounds the turns even where its targets do not rise.
    for (int turn = 0; m_totalStarsAdded > 0 && turn <= starRise().totalMilestones(); ++turn) {
        const StarRiseMilestone& former = starRise().GetMilestoneForValue(m_formerValue);
        const StarRiseMilestone& now = starRise().GetMilestoneForValue(current());
        const bool staysInMilestone
            = now.endValue == m_formerMilestoneEnd && current() < static_cast<float>(now.endValue);
        const float max = MaxFill(m_formerValue);
        co_await FillTo(staysInMilestone ? std::min(max, former.GetCurrentProgress(current()) * max) : max);
        if (staysInMilestone)
            break;
        UpdateProgressBarGoals();
        Animator& bar = *Bind<Animator>("ProgressBar");
        co_await bar.PlayToEnd(starRise().IsInLastStarRiseMilestone(m_formerValue) ? "Reward" : "Progress");
        // The climb started at or above the end of its rung, as it does once the top target has
        // been passed, so the bar is left full.
        if (m_formerValue >= static_cast<float>(former.endValue)) {
            Bind<Graphic>("ProgressFill")->setFillAmount(1);
            break;
        }
        // The total ends exactly on this goal or below it, so there is no further rung to fill.
        if (static_cast<float>(m_formerMilestoneEnd) >= current())
            break;
        m_formerValue = static_cast<float>(m_formerMilestoneEnd);
        m_formerMilestoneEnd = starRise().GetMilestoneForValue(m_formerValue).endValue;
        Bind<Graphic>("ProgressFill")->setFillAmount(0);
    }
    co_await PlayStarRiseTransitionAnimation();
}

Coroutine StarRisePanelLevelComplete::FillTo(float end)
{
    Graphic& progress = *Bind<Graphic>("ProgressFill");
    const float start = progress.fillAmount();
    // Unscaled time keeps the bar moving whatever the game's time scale. The loop ends before
    // writing the last step, so the exact end is set after it.
    for (float time = 0; time < BAR_FILLS_DURATION; time += Time::unscaledDeltaTime()) {
        progress.setFillAmount(start + (end - start) * time / BAR_FILLS_DURATION);
        co_await NextFrame();
    }
    progress.setFillAmount(end);
}

Coroutine StarRisePanelLevelComplete::PlayStarRiseTransitionAnimation()
{
    const int multiplier = starRise().multiplier();
    // At the maximum there is no next badge to show, so neither animation nor sound is played.
    if (multiplier >= StarRiseManager::MAX_STARS_MULTIPLIER)
        co_return;
    Animator& badge = *Bind<Animator>("ObjectiveIconContainer");
    // A multiplier of 3 plays "Transition03" with the sound "starRaiseX4" and settles on "Idle04".
    // Only the display moves on here; the saved streak is not touched.
    badge.Play(fmt::format("Transition{:02}", multiplier));
    SoundEffectManager::Play(fmt::format("starRaiseX{}", multiplier + 1));
    // The old badge is gone a little before the new one comes, so that the sound lands between them.
    co_await WaitUnscaledSeconds(
        TRANSITION_HOLD * badge.LengthOf(fmt::format("StarRiseLevelCompleteObjectiveTransition{:02}", multiplier)));
    ShowMultiplier(multiplier + 1);
    badge.Play(fmt::format("Idle{:02}", multiplier + 1));
}

void StarRisePanelLevelComplete::ShowMultiplier(int multiplier)
{
    for (int i = 1; i <= StarRiseManager::MAX_STARS_MULTIPLIER; ++i)
        Bind(fmt::format("MultiplierContainer{:02}", i))->setActive(i == multiplier);
}

} // namespace rummage
