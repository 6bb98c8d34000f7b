/*
 * Answers the shared sale popup's questions about product, purchase context, rewards and time out
 * of the single LevelPassManager, and fills the popup's reward slots. No pass state is kept here,
 * so each call reads the manager as it stands. ShowRewards chooses between two layouts: the last
 * chance spreads its whole list over two rows, while the ordinary offer shows a selection gathered
 * from the tiers.
 */
#include "features/passes/level/LevelPassOffers.h"

#include "economy/rewards/RewardElement.h"
#include "engine/graphics/Text.h"
#include "features/passes/level/LevelPassManager.h"

#include <fmt/core.h>

namespace rummage {
namespace {

LevelPassManager& levelPass()
{
    return LevelPassManager::instance();
}

/// Slots of the last chance's first row.
constexpr int FIRST_ROW = 5;

} // namespace

std::string LevelPassSalePopup::productId() const
{
    return levelPass().GetProductIdByHabitGroup();
}

PurchaseContext LevelPassSalePopup::context(bool isFromLastChance) const
{
    return levelPass().AsEngineAnalytics(isFromLastChance);
}

std::vector<Reward> LevelPassSalePopup::lastChanceRewards() const
{
    return levelPass().GetLastChanceRewards();
}

TimeSpan LevelPassSalePopup::timeLeft(bool isFromLastChance) const
{
    // The pass's time left is its last chance's once it has ended: the ordinary offer leaves as the pass ends.
    const LevelPassStatus own = isFromLastChance ? LevelPassStatus::LAST_CHANCE : LevelPassStatus::ACTIVE;
    // Any status other than the offer's own gives zero, so an ordinary offer still open when the
    // last chance begins does not take over the last chance's countdown.
    return levelPass().status() == own ? levelPass().timeRemaining() : TimeSpan::ZERO;
}

void LevelPassSalePopup::ShowRewards(bool isFromLastChance)
{
    if (isFromLastChance)
        ShowLastChanceRewards();
    else
        ShowTierRewards();
}

void LevelPassSalePopup::ShowLastChanceRewards()
{
    const std::vector<Reward> rewards = lastChanceRewards();
    // Capping the step at the list's size keeps the iterator in range. Seven rewards split into 5
    // and 2; three all go to the first row, `first` equals end() and the second row is hidden.
    const auto first = rewards.begin() + std::min<ptrdiff_t>(FIRST_ROW, std::ssize(rewards));
    Object& rows = *Bind("RewardsContainer/RewardsContainer");
    RewardElement::FillAll(
        *Bind("RewardsContainer/RewardsContainer/Rewards01"), "Reward{0:D2}", FIRST_ROW, {rewards.begin(), first});
    const bool second = first != rewards.end();
    Bind("RewardsContainer/RewardsContainer/Rewards02")->setActive(second);
    if (second)
        RewardElement::FillAll(*rows.Find("Rewards02"), "Reward{0:D2}", FIRST_ROW, {first, rewards.end()});
}

void LevelPassSalePopup::ShowTierRewards()
{
    // The tiers that hold one premium reward; those of chests and bundles are left out.
    std::vector<Reward> singles;
    for (int tier = 0; tier < LevelPassManager::TIERS_AMOUNT; ++tier) {
        if (levelPass().PremiumRewards(tier).size() == 1)
            singles.push_back(levelPass().PremiumRewards(tier).front());
    }
    Object& container = *Bind("RewardsContainer");
    Bind<Text>("RewardsContainer/Reward01/RewardAmountText")->setText(fmt::format("{}", 5));
    // Reward01 holds the fixed amount written above, so tier rewards start at Reward02 and one
    // child fewer is available. With 6 children and 3 single rewards, Reward02 to Reward04 are
    // filled and Reward05 and Reward06 are hidden.
    const int slots = static_cast<int>(container.children().size());
    std::vector<Reward> shown(singles.begin(), singles.begin() + std::min<ptrdiff_t>(slots - 1, std::ssize(singles)));
    for (int j = 2; j <= slots; ++j) {
        Ref<Object> slot = Find(fmt::format("RewardsContainer/Reward{:02}", j));
        // The reward is chosen by the slot's number, so a slot that isn't found drops its own
        // reward without shifting those after it.
        if (!slot)
            continue;
        const bool hasReward = j - 2 < static_cast<int>(shown.size());
        slot->setActive(hasReward);
        if (hasReward)
            slot->Get<RewardElement>()->Init(shown[j - 2]);
    }
}

} // namespace rummage
