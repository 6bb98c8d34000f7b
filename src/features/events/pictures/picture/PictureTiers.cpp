// The picture's progress tiers, filled by every item collected, its final chest, and what an ended event leaves.
#include "base/Utils.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/pictures/ProfilePictureEvent.h"
#include "social/avatars/AvatarManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace rummage {

using Type = Reward::Type;

namespace {

/// How often the reward of tier `tier`, from 1, was claimed.
int ClaimsOf(const ProfilePictureEvent& event, int tier)
{
    // Tiers count from 1, the list from 0. A tier that the list does not reach counts as
    // unclaimed.
    const int* claims = TryAt(event.rewardsClaimedList, tier - 1);
    return claims ? *claims : 0;
}

} // namespace

int PictureEventManager::MAX_PROGRESS_GOALS_CURERRENT() const
{
    return hasAvatarFrameReward() ? MAX_PROGRESS_GOALS_WITH_FRAME : MAX_PROGRESS_GOALS_BASE;
}

bool PictureEventManager::hasAvatarFrameReward() const
{
    return m_properties && m_properties->avatarFrameIdReward != 0;
}

int PictureEventManager::GetProgressGoalForTier(int tier) const
{
    if (!m_properties)
        return 0;
    // The frame's tier asks as much as the tier before it, so the tiers after it read one goal further on.
    const int index = hasAvatarFrameReward() && tier == MAX_PROGRESS_GOALS_BASE - 1 ? tier - 1 : tier;
    // The clamp makes repeats of the final chest ask for the last goal again.
    return m_properties->progressGoalItems[std::clamp(index, 0, MAX_PROGRESS_GOALS_BASE - 1)];
}

bool PictureEventManager::IsAnyProgressRewardReadyToAchieve() const
{
    // currentProgressTier is both the number of tiers reached and the index, from 0, of the one
    // being filled.
    return entry().progressTierCurrencyCollected >= GetProgressGoalForTier(entry().currentProgressTier);
}

// Moves on by one tier and carries the surplus over: 25 collected toward a goal of 20 leave 5 for
// the next tier. Expects the goal to be met, as IsAnyProgressRewardReadyToAchieve tells.
void PictureEventManager::ProceedToNextProgressTier()
{
    ProfilePictureEvent& event = entry();
    const int next = event.currentProgressTier + 1;
    ReportActionEvent(next < MAX_PROGRESS_GOALS_CURERRENT() ? "progress" : "finalChest", -1, next);
    // Read before the tier changes, because the surplus is measured against the goal just met.
    const int goal = GetProgressGoalForTier(event.currentProgressTier);
    event.currentProgressTier = next;
    CalculateDifficulty();
    event.progressTierCurrencyCollected = CanContinueProgresRewards() ? event.progressTierCurrencyCollected - goal : 0;
    event.lastProgressTierCurrencyCollected = 0;
    Profile::Save();
}

// With 20 tiers and 2 repeats, tiers 0 to 21 go on and 22 stops, so the final chest is reached
// three times. The sum is in 64 bits, as the repeats come from the save.
bool PictureEventManager::CanContinueProgresRewards() const
{
    return entry().currentProgressTier
        < int64_t{MAX_PROGRESS_GOALS_CURERRENT()} + entry().additionalTimesRepeatLastReward;
}

bool PictureEventManager::IsInLastProgressReward() const
{
    return entry().currentProgressTier >= MAX_PROGRESS_GOALS_CURERRENT() - 1;
}

bool PictureEventManager::IsInSpecialFrameProgressReward() const
{
    // Holds while tier number MAX_PROGRESS_GOALS_BASE, counted from 1, is being filled: the same
    // one whose goal GetProgressGoalForTier reads from the tier before.
    return hasAvatarFrameReward() && entry().currentProgressTier + 1 == MAX_PROGRESS_GOALS_BASE;
}

int PictureEventManager::GetCalculatedClaimableAmountLastProgressReward() const
{
    const ProfilePictureEvent& event = entry();
    // A damaged save may count any tier and any claims; a claim below none counts as none.
    const int64_t claimed = event.rewardsClaimedList.empty() ? 0 : std::max(0, event.rewardsClaimedList.back());
    // With 20 tiers, tier 22 and one chest claimed, 22 - 20 - 1 + 1 = 2 are left. Below tier 20
    // the result is 0.
    return ClampToInt(
        std::max<int64_t>(0, int64_t{event.currentProgressTier} - MAX_PROGRESS_GOALS_CURERRENT() - claimed + 1));
}

int PictureEventManager::ClaimableRewardsCount() const
{
    const ProfilePictureEvent& event = entry();
    int count = GetCalculatedClaimableAmountLastProgressReward();
    // Ordinary tiers pay once each; the loop stops before the final chest, which the line above
    // has counted.
    for (int tier = 1; tier < MAX_PROGRESS_GOALS_CURERRENT() && tier <= event.currentProgressTier; ++tier)
        count += ClaimsOf(event, tier) < 1 ? 1 : 0;
    return count;
}

// The final chest is drawn anew at each call, so two calls can give different rewards; keep the
// result to show and grant the same ones.
std::vector<Reward> PictureEventManager::GetProgressRewards(std::string_view num) const
{
    int tier = 0;
    // Reads "05" as 5; text without a leading number leaves 0, which takes the path of an ordinary
    // tier.
    std::from_chars(num.data(), num.data() + num.size(), tier);
    if (tier < MAX_PROGRESS_GOALS_CURERRENT())
        return RewardManager::instance().GetRewards(fmt::format("{}{}", PROGRESS_REWARD_PREFIX, num), true);
    // Whether or not the picture has a frame's tier, the final chest's tables are those of the twentieth.
    std::vector<int> variants(MAX_FINAL_CHEST_REWARDS_VARIANTS);
    for (int variant = 0; variant < MAX_FINAL_CHEST_REWARDS_VARIANTS; ++variant)
        variants[variant] = variant;
    const int variant = Utils::GetRandomElementByWeight(
        variants, [](int index) { return FINAL_CHEST_REWARDS_VARIANTS_WEIGHTS[index]; });
    return RewardManager::instance().GetRewards(
        fmt::format("{}{}_{}", PROGRESS_REWARD_PREFIX, std::clamp(tier, 0, MAX_PROGRESS_GOALS_BASE), variant + 1),
        true);
}

void PictureEventManager::ApplyNewEventStarted()
{
    // The number is copied into the entry, where CanContinueProgresRewards reads it, so a changed
    // config has no effect until this runs again.
    entry().additionalTimesRepeatLastReward = Config::instance().GetValue("pictureEvent.finalProgressRewardRepeat", 0);
    Profile::Save();
}

bool PictureEventManager::ShouldShowSeasonalFrameRewardFTUE() const
{
    return hasAvatarFrameReward() && !entry().showedSeasonalFrameRewardFTUE;
}

// What an ended event leaves

void PictureEventManager::FillRemainingProgressRewards()
{
    // Must run while the entry and the properties still describe the ended picture: its tier,
    // claims and frame decide what is owed. Nothing in this method saves the profile.
    ProfilePictureEvent& event = entry();
    event.remainingEventId = event.currentEventId;
    const int tiers = MAX_PROGRESS_GOALS_CURERRENT();
    for (int tier = 1; tier <= tiers && tier <= event.currentProgressTier; ++tier) {
        const int claimed = ClaimsOf(event, tier);
        // The final chest repeats as often as the event allows, whatever tier a damaged save names.
        const int times = tier < tiers
            ? (claimed <= 0 ? 1 : 0)
            : static_cast<int>(std::min<int64_t>(
                GetCalculatedClaimableAmountLastProgressReward(), int64_t{event.additionalTimesRepeatLastReward} + 1));
        for (int time = 0; time < times; ++time) {
            for (Reward reward : GetProgressRewards(fmt::format("{:02}", tier))) {
                // Rewards of one type are merged into one entry: 50 and then 30 become 80.
                auto same = std::ranges::find(event.remainingRewards, reward.type, &Reward::type);
                if (same != event.remainingRewards.end()) {
                    same->amount = ClampToInt(int64_t{same->amount} + reward.amount);
                    continue;
                }
                // The id goes along with the reward, since ClaimRemainingRewards has only the
                // saved list to go by.
                if (reward.type == Type::AVATAR_FRAME)
                    reward.metadata = std::to_string(m_properties->avatarFrameIdReward);
                event.remainingRewards.push_back(reward);
            }
        }
    }
}

bool PictureEventManager::IsGoingToGiveRemainingRewards() const
{
    return !entry().remainingRewards.empty();
}

const std::vector<Reward>& PictureEventManager::remainingRewards() const
{
    return entry().remainingRewards;
}

int PictureEventManager::remainingEventId() const
{
    return entry().remainingEventId;
}

std::vector<Reward> PictureEventManager::ClaimRemainingRewards()
{
    ProfilePictureEvent& event = entry();
    // Emptied first, so that a second call finds nothing to grant.
    const std::vector<Reward> rewards = std::exchange(event.remainingRewards, {});
    std::vector<Reward> others;
    // Frames are split off because they go to AvatarManager instead of RewardManager; the returned
    // list still holds both.
    std::ranges::copy_if(
        rewards, std::back_inserter(others), [](const Reward& r) { return r.type != Type::AVATAR_FRAME; });
    SaveAsOne([&] {
        event.remainingEventId = 0;
        RewardManager::instance().Claim(others, "remainingPictureRewards");
        for (const Reward& reward : rewards) {
            if (reward.type == Type::AVATAR_FRAME && AvatarManager::IsAlive())
                AvatarManager::instance().OnFrameAvatarClaimed(
                    "pictureEvent", std::atoi(reward.metadata.c_str()), true);
        }
    });
    return rewards;
}

} // namespace rummage
