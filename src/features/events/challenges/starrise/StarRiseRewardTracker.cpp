/*
 * Dresses a milestone's reward with balloons and one of two presents, opens its tooltip on a tap
 * and plays its departure when claimed. Init stores the milestone and the callback that
 * ShowTooltip relies on, so it comes before any tap. Once PlayOpenRewardAnimation has run, the
 * opened flag keeps the tooltip shut.
 */
#include "features/events/challenges/starrise/StarRiseRewardTracker.h"

#include "app/audio/SoundEffectManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"

#include <fmt/core.h>

namespace rummage {
namespace {

/// Of each pair, the first and second pictures alternate from the first balloon on.
constexpr std::string_view BALLOON_COLORS_SETS[StarRiseRewardTracker::BALLOON_COLOR_SETS][2] = {
    {"StarRise/Balloon06", "StarRise/Balloon07"},
    {"StarRise/Balloon03", "StarRise/Balloon02"},
    {"StarRise/Balloon05", "StarRise/Balloon04"},
    {"StarRise/Balloon08", "StarRise/Balloon01"},
};

} // namespace

void StarRiseRewardTracker::Init(
    int balloonCount, const StarRiseMilestone& milestone, std::function<void()> onPresentClicked)
{
    m_milestone = milestone;
    m_onPresentClicked = std::move(onPresentClicked);
    m_animator = object().Get<Animator>();
    for (const char* present : {"PresentContainer01", "PresentContainer02"})
        Bind<Button>(present)->OnClick.Subscribe(this, &StarRiseRewardTracker::ShowTooltip);
    // Both presents are wired to the same handler, and the milestone's special flag picks the one
    // that is visible.
    Bind("PresentContainer01")->setActive(!milestone.specialReward);
    Bind("PresentContainer02")->setActive(milestone.specialReward);
    // The lower bound matters: a count below 1 would give ShowBalloons a negative index into the
    // colour sets.
    ShowBalloons(std::clamp(balloonCount, 1, 10));
}

void StarRiseRewardTracker::ShowBalloons(int count)
{
    // Five balloons give (5 - 1) % 4 = 0, the first pair again.
    const auto& pair = BALLOON_COLORS_SETS[(count - 1) % BALLOON_COLOR_SETS];
    // Slots are looked up by number until one is missing, so the template sets how many exist and
    // the numbering must have no gaps.
    for (int slot = 1;; ++slot) {
        Object* balloon = object().Find(fmt::format("BalloonContainer{:02}", slot));
        if (!balloon)
            break;
        balloon->setActive(slot <= count);
        if (Object* picture = balloon->Find("Balloon"); picture && picture->Get<Image>())
            picture->Get<Image>()->setPicture(std::string(pair[(slot - 1) % 2]));
    }
}

void StarRiseRewardTracker::ShowTooltip()
{
    if (m_isOpened)
        return;
    TooltipRewards& tooltip = *Bind<TooltipRewards>("TooltipRewards");
    // The tooltip is filled at its first opening and reused after that.
    if (!std::exchange(m_tooltipFilled, true))
        tooltip.Init(m_milestone.reward());
    if (tooltip.isPlaying())
        return;
    tooltip.Animate();
    m_onPresentClicked();
}

void StarRiseRewardTracker::HideTooltip()
{
    Bind<TooltipRewards>("TooltipRewards")->Stop();
}

void StarRiseRewardTracker::PlayOpenRewardAnimation(const std::vector<Reward>& rewards)
{
    m_isOpened = true;
    HideTooltip();
    SoundEffectManager::Play("starRiseRewardOpen");
    m_animator->Play("Open");
    RewardReceiveFeedback::Create(*Bind("RewardFeedbackContainer"))
        ->Animate(rewards, {}, {}, 0.5f, 1, "StarRiseMilestoneReward");
}

bool StarRiseRewardTracker::IsAnimating() const
{
    return m_animator->IsPlaying("Open");
}

} // namespace rummage
