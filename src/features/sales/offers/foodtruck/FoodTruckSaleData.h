// The food truck's menu, as its data file gives it: the cards that can be offered, which two cards follow a bought
// one, the prices that replace a card's amounts at some steps, and one ladder of steps for each habit segment.
#pragma once

#include "profile/records/Reward.h"
#include "profile/records/StorePayout.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rummage {

class Json;

struct FoodTruckSaleData {
    /// A store product that can stand on a card, with what it pays on card A and on card B.
    struct Product {
        std::string id;
        std::vector<StorePayout> payoutsSet1;
        std::vector<StorePayout> payoutsSet2;
    };

    /// At one paid step, per product: the amount of each coin reward, and of each unlimited-period reward (minutes).
    struct Modifier {
        std::map<std::string, std::pair<int, int>> products;
    };

    /// The ladder of one habit segment: `maxSaleNum` paid steps after the free one, then the final reward.
    struct Ladder {
        int maxSaleNum = 0;
        std::string set1InitialProduct;
        std::string set2InitialProduct;
        std::vector<Reward> finalRewards;
        std::vector<Reward> set1FreeSaleRewards;
        std::vector<Reward> set2FreeSaleRewards;
    };

    /// The fewest and most paid steps that the popup can lay out.
    static constexpr int MIN_PAID_STEPS = 3;
    static constexpr int MAX_PAID_STEPS = 6;

    std::map<std::string, Product> products;
    /// For a bought product, the products of card A and card B at the next step.
    std::map<std::string, std::pair<std::string, std::string>> nextProducts;
    /// By paid step, from 1.
    std::map<int, Modifier> salesModifiers;
    /// By habit segment, 1 to 5.
    std::map<int, Ladder> sales;

    /// Reads the whole file; the message of what is missing or malformed when it cannot be read. A ladder whose step
    /// count the popup cannot lay out is logged and left out.
    std::optional<std::string> Read(const Json& root);
};

} // namespace rummage
