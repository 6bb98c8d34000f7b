#include "features/events/chests/Chest.h"

#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileChests.h"

namespace rummage {

const Chest STAR_CHEST{"starChest", "StarChest", "star_chest", "chests.starChestEnabled", "chests.starsAmountObjective",
    &ProfileChests::starsLeftToCollect, &ProfileChests::ResetStarsObjective};
const Chest LEVEL_CHEST{"levelChest", "LevelChest", "level_chest", "chests.levelChestEnabled",
    "chests.levelsAmountObjective", &ProfileChests::levelsLeftToWin, &ProfileChests::ResetLevelsObjective};

bool Chest::isEnabled() const
{
    return Config::instance().GetValue(enabledKey, false);
}

int Chest::objective() const
{
    return Config::instance().GetValue(objectiveKey, 0);
}

int Chest::left() const
{
    return Profile::instance().chests().*counter;
}

float Chest::Fraction(int offset) const
{
    const float missing = static_cast<float>(left()) + static_cast<float>(offset);
    return objective() > 0 ? 1 - missing / static_cast<float>(objective()) : 1;
}

void Chest::Open(HomePanel& panel, Callback<> onReset) const
{
    const auto reset = [this, onReset] {
        (Profile::instance().chests().*resetObjective)();
        onReset();
        Profile::Save();
    };
    const auto rewards = RewardManager::instance().GetRewards(std::string(id), true);
    // With nothing to show there is no claim, and the chest would stay full for ever.
    if (rewards.empty())
        reset();
    // The reset goes with the claim: left until the overlay has faded, a kill in between would pay the chest again.
    panel.PlayRewardOverlay(RewardOverlay::CHEST, rewards,
        {.rewardName = std::string(id),
            .endCallback = {&panel, &HomePanel::OnClaimRewardsEnded},
            .executeCBBeforeFeedback = true,
            .partsName = std::string(partsName),
            .afterClaimCallback = {&panel, reset}});
}

} // namespace rummage
