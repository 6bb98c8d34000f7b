/*
 * Looks up the prize of the pending challenge level and spreads it over a fixed set of reward
 * places, hiding those left over.
 */
#include "features/events/holiday/challenge/HolidayLostItemContainer.h"

#include "economy/rewards/RewardElement.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "profile/events/ProfileHolidayEvents.h"

#include <fmt/core.h>

namespace rummage {
namespace {

/// Shown beneath the first row from this many rewards on.
constexpr size_t BOTTOM_ROW_FROM = 3;

} // namespace

void HolidayLostItemContainer::Show()
{
    const HolidayChallengeManager& challenge = HolidayChallengeManager::instance();
    const int chosen = HolidayChallengeManager::saved().selectedChallengeDifficulty;
    // A saved difficulty of 0 means that none was chosen, and the highest one stands in.
    const int difficulty = chosen > 0 ? chosen : HolidayChallengeManager::DIFFICULTIES_AMOUNT;
    // Steps are looked up by a two-digit name, so step 3 is asked for as 03.
    const auto rewards
        = challenge.GetRewardsChallengeLevel(fmt::format("{:02}", challenge.pendingLevelStep()), difficulty);
    Bind("LostItemsBottomContainer")->setActive(rewards.size() >= BOTTOM_ROW_FROM);
    // Slots count from 0 but the elements from 01: two rewards fill RewardElement01 and
    // RewardElement02, and the others are switched off.
    for (size_t slot = 0; slot < size_t(HolidayChallengeManager::MAX_CHALLENGE_LEVEL_REWARDS); ++slot) {
        const auto element = Bind<RewardElement>(fmt::format("RewardElement{:02}", slot + 1));
        element->setActive(slot < rewards.size());
        if (slot < rewards.size())
            element->Init(rewards[slot]);
    }
}

} // namespace rummage
