/*
 * Splits a tier's goal, counted in whole coin steps, into a random number of orders and then draws
 * fruits to match each reward. Each draw is bounded by what remains of the goal, so the tier must
 * first have passed JuiceBarProperties::Validate.
 */
#include "features/events/orders/juicebar/JuiceBarOrders.h"

#include "base/Utils.h"
#include "engine/values/Checked.h"

#include <algorithm>

namespace rummage::JuiceBarOrders {

std::vector<OrderProperties> MakeTier(const JuiceBarTier& tier, const JuiceBarProperties& details, int& nextId)
{
    Random& random = Random::shared();
    const int step = details.coinsStep;
    const int count = random.Range(tier.ordersFrom, tier.ordersTo + 1);
    const int64_t lo = tier.coinsFrom / step;
    const int64_t hi = tier.coinsTo / step;
    int64_t left = tier.goalSize / step;

    std::vector<OrderProperties> orders;
    for (int64_t toMake = count; toMake >= 1; --toMake) {
        // The orders still to come must be able to pay the rest: with 20 units left, 3 orders and
        // bounds of 2 to 10, drawing 3 leaves 17, so the next lies in 7 to 10 and the last takes
        // whatever remains.
        const int64_t low = std::max(left - (toMake - 1) * hi, lo);
        const int64_t high = std::min(left - (toMake - 1) * lo, hi);
        const int64_t units = random.Range(static_cast<int>(low), static_cast<int>(std::max(low, high)) + 1);
        left -= units;
        OrderProperties& order = orders.emplace_back();
        order.reward = ClampToInt(units * step);
        order.items = DrawFruits(order.reward, tier, details);
        order.speedBonusTime = static_cast<float>(RoundHalfEven(double{tier.speedBonusMinPerCoin} * order.reward));
        order.speedBonusChance = tier.speedBonusChance;
    }
    Utils::Shuffle(orders);
    // Numbered after the shuffle, so that ids rise in list order.
    for (OrderProperties& order : orders)
        order.id = nextId++;
    return orders;
}

std::vector<FruitAmount> DrawFruits(int reward, const JuiceBarTier& tier, const JuiceBarProperties& details)
{
    std::vector<FruitAmount> fruits;
    // A reward of 10 with fruits worth 4 stops at 12, the first sum to reach 9. A worth of 0 would
    // keep the loop from ending.
    for (double worth = 0; worth < reward - 1.0;) {
        const JuiceBarFruit kind = Utils::GetRandomKeyByWeight(details.itemsRarityWeights);
        auto found = std::ranges::find(fruits, kind, &FruitAmount::type);
        if (found == fruits.end())
            found = fruits.insert(fruits.end(), {kind, 0});
        ++found->amount;
        worth += tier.itemCoins.at(kind);
    }
    return fruits;
}

} // namespace rummage::JuiceBarOrders
