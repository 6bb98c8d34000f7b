/*
 * Keeps two records of rewards. One is the queue of those still to be shown, and adding to it
 * stops the counters from following the profile while it holds coins or lives. The other notes
 * when each type was last claimed, so that a running unlimited period can be lengthened by the
 * time that has passed since. The getters take rewards out of the queue by group but leave the
 * counters as they are; ClearFeedbackList sets them going again.
 */
#include "economy/overlays/FeedbackManager.h"

#include "base/Clock.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/economy/ProfileLives.h"

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

using enum Reward::Type;

/// Covers the rest of the flight.
constexpr double GIVE_BACK_MARGIN_MS = 300;

bool IsCoins(const Reward& reward)
{
    return reward.type == COIN;
}

bool IsLives(const Reward& reward)
{
    return reward.type == LIFE || reward.type == REFILL_LIFE || reward.type == UNLIMITED_LIFE;
}

bool IsBooster(const Reward& reward)
{
    // Defined as the remainder, so that the three groups do not overlap and a queued reward of
    // whatever type belongs to exactly one of them.
    return !IsCoins(reward) && !IsLives(reward);
}

std::vector<Reward> TakeAll(std::vector<Reward>& list, bool (*isInGroup)(const Reward&))
{
    std::vector<Reward> taken;
    std::ranges::copy_if(list, std::back_inserter(taken), isInGroup);
    std::erase_if(list, isInGroup);
    return taken;
}

std::optional<Reward> FirstOf(const std::vector<Reward>& rewards)
{
    return rewards.empty() ? std::nullopt : std::optional(rewards.front());
}

} // namespace

void FeedbackManager::Init()
{
    m_initialized = true;
    OnLoaded.Raise();
    RewardManager::OnRewardReceived.Subscribe(
        this, [this](const std::string&, const std::vector<Reward>& rewards) { AddToClaimedRewards(rewards); });
}

bool FeedbackManager::isThereAnyCoinsInFeedbackList() const
{
    return std::ranges::any_of(m_feedbackList, IsCoins);
}

bool FeedbackManager::isThereAnyLivesTypeInFeedbackList() const
{
    return std::ranges::any_of(m_feedbackList, IsLives);
}

std::optional<Reward> FeedbackManager::getCoinsTypeInFeedbackList()
{
    return FirstOf(TakeAll(m_feedbackList, IsCoins));
}

std::optional<Reward> FeedbackManager::getLivesTypeInFeedbackList()
{
    // Removes the lives rewards of all three types, but returns just the one queued first.
    return FirstOf(TakeAll(m_feedbackList, IsLives));
}

std::vector<Reward> FeedbackManager::getBoosterTypesInFeedbackList()
{
    return TakeAll(m_feedbackList, IsBooster);
}

void FeedbackManager::AddToFeedbackList(const Reward& reward)
{
    if (!m_initialized || reward.IsCollectiblesReward())
        return;
    // One entry for each type: 50 coins and then 30 become a single entry of 80, which keeps the
    // other fields of the first.
    if (const auto same = std::ranges::find(m_feedbackList, reward.type, &Reward::type); same != m_feedbackList.end())
        same->amount = ClampToInt(int64_t{same->amount} + reward.amount);
    else
        m_feedbackList.push_back(reward);

    if (isThereAnyCoinsInFeedbackList())
        LivesCoinsCounterBridge::SetCoinCounterAutoUpdate(false);
    if (isThereAnyLivesTypeInFeedbackList())
        LivesCoinsCounterBridge::SetLivesCounterAutoUpdate(false);
}

void FeedbackManager::AddToFeedbackList(const std::vector<Reward>& rewards)
{
    for (const Reward& reward : rewards)
        AddToFeedbackList(reward);
}

void FeedbackManager::AddPurchasedItem(const Reward& reward)
{
    AddToClaimedRewards({reward});
    AddToFeedbackList(reward);
}

void FeedbackManager::ClearFeedbackList()
{
    m_feedbackList.clear();
    LivesCoinsCounterBridge::SetCoinCounterAutoUpdate(true);
    LivesCoinsCounterBridge::SetLivesCounterAutoUpdate(true);
}

void FeedbackManager::AddToClaimedRewards(const std::vector<Reward>& rewards)
{
    if (!m_initialized)
        return;
    // A newer claim of the same type replaces the older time. GiveMissingTime measures with this
    // same clock, so its difference from the server's does not matter.
    for (const Reward& reward : rewards)
        m_cachedClaimedRewards[reward.type] = DateTime::Now();
}

void FeedbackManager::TryGiveMissingUnlimitedTime()
{
    if (Clock::isReady()) {
        Profile& profile = Profile::instance();
        GiveMissingTime(UNLIMITED_LIFE, profile.lives().unlimitedEndTime);
        GiveMissingTime(UNLIMITED_EXTRA_TIME, profile.player().extraTime.unlimitedEndTime);
        GiveMissingTime(UNLIMITED_SUPER_LIGHTNING, profile.player().superLightning.unlimitedEndTime);
    }
    // Done even when the clock is not ready, so that a claim is considered once and a later call
    // cannot pay it back again.
    ClearCachedClaimedRewards();
}

void FeedbackManager::GiveMissingTime(Reward::Type type, DateTime& endTime) const
{
    const auto claim = m_cachedClaimedRewards.find(type);
    // A period that is already over is not revived.
    if (claim == m_cachedClaimedRewards.end() || endTime <= Clock::now())
        return;
    // A claim 2400.7 ms ago gives back 2400 + 300 = 2700 ms. If the device's clock was set back
    // far enough to make this less than 1, or the delay reaches the limit, nothing is given.
    const double delayMs = std::trunc((DateTime::Now() - claim->second).totalMilliseconds()) + GIVE_BACK_MARGIN_MS;
    if (delayMs < 1 || delayMs >= REFILL_UNLIMITED_SAFETY_LIMIT_SEC * 1000)
        return;
    // `endTime` refers to the field in the profile, so this changes the period itself, and saving
    // follows.
    endTime = endTime.AddMilliseconds(delayMs);
    Profile::Save();
}

} // namespace rummage
