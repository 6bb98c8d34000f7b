/*
 * Ties one milestone to its bar, texts, claim button and reward tracker, and moves it along as the
 * screen feeds in star values. Init has to run first, since it copies the milestone and finds the
 * children that the other methods use. UpdateProgress then latches completion and offers the
 * claim. A tap on the claim button takes the rewards from the manager and hands them to the
 * tracker to be shown.
 */
#include "features/events/challenges/starrise/StarRiseProgressBarWithReward.h"

#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/values/Checked.h"
#include "features/events/challenges/starrise/StarRiseManager.h"
#include "features/events/challenges/starrise/StarRiseRewardTracker.h"

#include <fmt/core.h>

namespace rummage {

void StarRiseProgressBarWithReward::Init(Setup setup, float shownStars)
{
    m_setup = std::move(setup);
    const StarRiseManager& starRise = StarRiseManager::instance();
    m_milestone = starRise.milestones().at(m_setup.index);
    m_fill = Bind<Graphic>("ProgressFill");
    m_progressText = Bind<Text>("ProgressText");
    Bind<Text>("MilestoneText")->setText(fmt::format("{}", m_milestone.endValue));
    Bind<Button>("ClaimButton")->OnClick.Subscribe(this, &StarRiseProgressBarWithReward::Claim);
    m_tracker = Bind<StarRiseRewardTracker>("RewardContainer");
    m_tracker->Init(m_setup.balloonCount, m_milestone, [this] { m_setup.onPresentClicked(*this); });

    // Judged by the stars last shown rather than the current total, so a milestone reached since
    // then still completes during the climb.
    m_completed = shownStars >= static_cast<float>(m_milestone.endValue);
    Bind("RewardContainer")->setActive(!starRise.IsClaimed(m_setup.index));
    ShowClaim(m_completed && !starRise.IsClaimed(m_setup.index));
    Show(shownStars);
}

Object& StarRiseProgressBarWithReward::track() const
{
    return *Bind("ProgressBarBackground");
}

void StarRiseProgressBarWithReward::Show(float stars)
{
    m_progressText->setText(fmt::format("{}", RoundToInt(stars)));
    m_fill->setFillAmount(m_milestone.GetCurrentProgress(stars));
    Bind("StarIconComplete")->setActive(m_completed);
    Bind("StarIconIncomplete")->setActive(!m_completed);
    Bind("CheckmarkIcon")->setActive(m_completed);
    // For a milestone from 10 to 20, the count is hidden at 9 stars, appears at 10 and goes again
    // on completion.
    Bind("ProgressContainer")->setActive(!m_completed && stars >= static_cast<float>(m_milestone.startValue));
}

bool StarRiseProgressBarWithReward::UpdateProgress(float stars, float lastStars)
{
    const float end = static_cast<float>(m_milestone.endValue);
    // With a target of 20, a step from 19.6 to 20.3 completes the milestone; the latched flag
    // stops a later call from repeating the sound and the report.
    const bool justCompleted = !m_completed && stars >= end && lastStars < end;
    m_completed = m_completed || justCompleted;
    ShowClaim(m_completed && !StarRiseManager::instance().IsClaimed(m_setup.index));
    if (justCompleted) {
        SoundEffectManager::Play("starRisingProgressbar");
        Bind<Animator>("MilestoneContainer")->Play("Activate");
        StarRiseManager::instance().ReportTierEvent(static_cast<float>(m_milestone.startValue));
    }
    Show(stars);
    return justCompleted;
}

void StarRiseProgressBarWithReward::ShowClaim(bool canBeClaimed)
{
    m_canBeClaimed = canBeClaimed;
    Bind("ClaimButton")->setActive(canBeClaimed);
}

void StarRiseProgressBarWithReward::Claim()
{
    if (!m_canBeClaimed || !m_setup.acceptsInput())
        return;
    // The flag and the grant are saved together at the tap; the balloons only show what was granted.
    const std::vector<Reward> rewards = StarRiseManager::instance().ClaimMilestone(m_setup.index);
    // Clears the flag that Claim checks, so a second tap is refused.
    ShowClaim(false);
    m_tracker->PlayOpenRewardAnimation(rewards);
}

void StarRiseProgressBarWithReward::HideTooltip()
{
    m_tracker->HideTooltip();
}

} // namespace rummage
