/*
 * Splits rewards into coins and others, then switches on the one prepared group whose number
 * equals the count of the others, and fills it.
 */
#include "economy/rewards/DynamicRewards.h"

#include "economy/rewards/RewardElement.h"
#include "engine/graphics/Text.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"

#include <algorithm>
#include <optional>

namespace rummage::DynamicRewards {
namespace {

void ShowCoins(Object& group, std::optional<int> coins)
{
    Object* line = group.Find("RewardCoins");
    if (!line)
        return;
    line->setActive(coins.has_value());
    if (Object* label = line->Find("RewardAmountText"); label && coins)
        label->Get<Text>()->setText(std::to_string(*coins));
}

} // namespace

void Update(Object& panel, const std::vector<Reward>& rewards)
{
    if (!panel.Find("Rewards") || rewards.empty())
        return;

    // The optional keeps "no coins", which hides the line, apart from an amount of 0, which would
    // show "0".
    std::optional<int> coins;
    std::vector<Reward> others;
    for (const Reward& reward : rewards) {
        if (reward.type != Reward::Type::COIN)
            others.push_back(reward);
        else if (!coins)
            coins = reward.amount;
    }

    // Coins and three boosters open "Rewards3", coins alone "Rewards0"; with eight others the
    // first six fill "Rewards6" and two stay unseen.
    const int shown = std::min(Count(others), DYNAMIC_MAX_UI_ITEMS);
    for (int places = 0; places <= DYNAMIC_MAX_UI_ITEMS; ++places) {
        Object* group = panel.Find(Format("Rewards{0}", places));
        if (!group)
            continue;
        group->setActive(places == shown);
        if (places == shown) {
            ShowCoins(*group, coins);
            RewardElement::FillAll(*group, "Reward{0}", places, others);
        }
    }
}

} // namespace rummage::DynamicRewards
