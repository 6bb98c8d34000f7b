/*
 * Turns the food truck's JSON file into lookup tables for the manager. Read first checks that the
 * four sections exist, then fills products, successors, modifiers and ladders in turn. A malformed
 * key ends the reading with a message and leaves the tables partly filled, so the caller must not
 * use them after an error.
 */
#include "features/sales/offers/foodtruck/FoodTruckSaleData.h"

#include "engine/core/Log.h"
#include "engine/values/Json.h"
#include "engine/values/Strings.h"

#include <array>
#include <string_view>

namespace rummage {
namespace {

std::vector<Reward> ReadRewards(const Json& list)
{
    std::vector<Reward> rewards;
    for (const Json& reward : list.items())
        rewards.emplace_back(reward);
    return rewards;
}

FoodTruckSaleData::Ladder ReadLadder(const Json& node)
{
    // The free step has its own rewards for each card, kept under "1" for card A and "2" for card
    // B.
    return {.maxSaleNum = node["maxSaleNum"].asInt(),
        .set1InitialProduct = node["set1InitialProduct"].asString(),
        .set2InitialProduct = node["set2InitialProduct"].asString(),
        .finalRewards = ReadRewards(node["finalRewards"]),
        .set1FreeSaleRewards = ReadRewards(node["freeSaleReward"]["1"]),
        .set2FreeSaleRewards = ReadRewards(node["freeSaleReward"]["2"])};
}

} // namespace

std::optional<std::string> FoodTruckSaleData::Read(const Json& root)
{
    for (const std::string_view member : std::array{"products", "nextProducts", "salesModifiers", "habits"}) {
        if (!root.Has(member))
            return fmt::format("no member \"{}\"", member);
    }
    products.clear();
    for (const Json& node : root["products"].items()) {
        Product product{node["id"].asString(), StorePayout::DeserializeList(node["set1"]),
            StorePayout::DeserializeList(node["set2"])};
        // Keyed by id, so a product listed twice keeps its last entry.
        products[product.id] = std::move(product);
    }
    nextProducts.clear();
    // The order matters: the first name goes on card A, the second on card B.
    for (const auto& [id, pair] : root["nextProducts"].members())
        nextProducts[id] = {pair[size_t{0}].asString(), pair[size_t{1}].asString()};
    salesModifiers.clear();
    for (const auto& [key, node] : root["salesModifiers"].members()) {
        // JSON keys are text, while the manager looks steps up by number.
        const std::optional<int> step = ParseInt(key);
        if (!step)
            return fmt::format("the step \"{}\" is no number", key);
        Modifier& modifier = salesModifiers[*step];
        // The coin amount comes first and the unlimited period second, the order in which
        // ApplyModifier reads them.
        for (const auto& [id, amounts] : node.members())
            modifier.products[id] = {amounts["coins"].asInt(), amounts["unlimited"].asInt()};
    }
    sales.clear();
    for (const auto& [key, node] : root["habits"].members()) {
        const std::optional<int> habit = ParseInt(key);
        if (!habit)
            return fmt::format("the habit \"{}\" is no number", key);
        Ladder ladder = ReadLadder(node);
        // The popup lays out four to seven steps; a ladder of another length would draw past its tickets.
        if (ladder.maxSaleNum < MIN_PAID_STEPS || ladder.maxSaleNum > MAX_PAID_STEPS) {
            Log::Warning("[FoodTruckSaleManager] The ladder of habit {} has {} paid steps: it is left out", *habit,
                ladder.maxSaleNum);
            // Only this segment loses its ladder; its players then get no sale, and the others are
            // unaffected.
            continue;
        }
        sales[*habit] = std::move(ladder);
    }
    return std::nullopt;
}

} // namespace rummage
