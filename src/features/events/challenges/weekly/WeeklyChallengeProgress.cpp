/*
 * Draws the state of the weekly challenge that WeeklyChallengeManager and the saved entry hold.
 * Init finds the children and has to come first; Refresh then sets amount, prize and icon, while
 * the timer's visibility is checked again on each Update. SetAmount is open to callers, so a count
 * can be drawn that differs from the saved one.
 */
#include "features/events/challenges/weekly/WeeklyChallengeProgress.h"

#include "base/Clock.h"
#include "economy/rewards/RewardElement.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Graphic.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/common/Countdown.h"
#include "profile/events/ProfileChallenges.h"

#include <fmt/core.h>

namespace rummage {
namespace {

WeeklyChallengeManager& weekly()
{
    return WeeklyChallengeManager::instance();
}

} // namespace

void WeeklyChallengeProgress::Init()
{
    m_countdown = Find<Countdown>("TimerText");
    if (m_countdown)
        m_countdown->Follow([]() -> std::optional<TimeSpan> {
            // Without a saved challenge or a ready clock there is no time to show, and UpdateTimer
            // then hides the text.
            if (WeeklyChallengeManager::entry().currentChallengeId.empty() || !Clock::isReady())
                return std::nullopt;
            return WeeklyChallengeManager::entry().endDate - Clock::utcNow();
        });
    m_itemIcon = Find<Image>("ItemIcon");
    m_rewardElement = Find<RewardElement>("RewardElement");
    m_progressText = Find<Text>("ProgressTextContainer");
    m_itemsAmountText = Find<Text>("ItemsAmountText");
    m_progressFill = Find<Graphic>("ProgressFill");
    UpdateTimer();
}

bool WeeklyChallengeProgress::IsFeatureActive() const
{
    return weekly().IsChallengeActive() || weekly().locked() || weekly().shouldShowFTUE();
}

void WeeklyChallengeProgress::Update()
{
    UpdateTimer();
}

void WeeklyChallengeProgress::UpdateTimer()
{
    // Past its end a challenge only waits for the tier that it filled to be claimed: it has no time left to show.
    if (m_countdown) {
        const auto left = m_countdown->timeLeft();
        m_countdown->object().setActive(left && *left > TimeSpan::ZERO);
    }
}

void WeeklyChallengeProgress::Refresh()
{
    // With no active challenge the bar keeps what it last drew.
    if (!weekly().IsChallengeActive())
        return;
    SetAmount(static_cast<float>(restingAmount ? restingAmount() : WeeklyChallengeManager::entry().tierItemsCollected));
    ShowReward();
    LoadGoalItemIcon();
}

void WeeklyChallengeProgress::SetAmount(float amount)
{
    const WeeklyChallengeTierProperties* tier = weekly().GetCurrentTierProperties();
    const int goal = tier ? tier->goalSize : 0;
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not
    // allow. With a goal of 10, an amount of 12 gives "10/10" and a full bar; 3.7 gives "3/10", as
    // the text drops the fraction, and a fill of 0.37.
    const float shown = std::clamp(amount, 0.0f, static_cast<float>(std::max(goal, 0)));
    if (m_progressFill)
        m_progressFill->setFillAmount(goal > 0 ? shown / static_cast<float>(goal) : 1);
    const std::string count = fmt::format("{}/{}", static_cast<int>(shown), goal);
    for (const Ref<Text>& text : {m_progressText, m_itemsAmountText}) {
        if (text)
            text->setText(count);
    }
}

void WeeklyChallengeProgress::ShowReward()
{
    const auto reward = weekly().CurrentTierReward();
    if (!m_rewardElement)
        return;
    // Once the last tier is passed, currentTier equals the tier count and the prize is hidden.
    m_rewardElement->setActive(
        reward.has_value() && WeeklyChallengeManager::entry().currentTier < weekly().tierCount());
    if (reward)
        m_rewardElement->Init(*reward);
}

void WeeklyChallengeProgress::LoadGoalItemIcon()
{
    if (const std::string picture = weekly().GoalItemPicture(); m_itemIcon && !picture.empty())
        m_itemIcon->setPicture(picture);
}

} // namespace rummage
