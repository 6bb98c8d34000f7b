// The juice bar's details: the built-in file of fruit looks, colour groups, weekly fruit sets and reward tiers, with
// the configuration that tunes the schedule, the fruits on a board and what each fruit is worth. Read once, at Init.
#pragma once

#include "base/JSONUtils.h"
#include "engine/values/DateTime.h"
#include "profile/events/ProfileJuiceBar.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

/// The three colours with which the blender paints its juice.
struct JuiceBarColorGroup {
    Color32 base{255};
    Color32 shadow{255};
    Color32 secondary{255};

    static JuiceBarColorGroup Read(const Json& json);
};

/// One week's three fruits.
struct JuiceBarFruitSet {
    /// The fruits' names joined by ", ", in kind order: the event's challenge name.
    std::string name;
    /// By kind, from FRUIT_1.
    std::vector<VisualItemProperties> fruits;
};

/// One reward tier: the orders that pay its goal.
struct JuiceBarTier {
    int ordersFrom = 0;
    int ordersTo = 0;
    int coinsFrom = 0; ///< The least that one order pays.
    int coinsTo = 0;
    int goalSize = 0; ///< Coins that fill the tier.
    float speedBonusChance = 0;
    std::string reward;
    /// Coins that one fruit of each kind is worth in its orders, by kind from FRUIT_1.
    std::map<JuiceBarFruit, float> itemCoins;
    /// Minutes of speed bonus per coin of reward.
    float speedBonusMinPerCoin = 0;
};

class JuiceBarProperties {
public:
    static constexpr int MAX_ITEMS_IN_LEVEL = 8;

    /// Reads the configuration and the file; throws a JsonError for details that cannot make an event's orders.
    explicit JuiceBarProperties(std::string_view detailsPath);

    /// Only its weekday and time of day fix the weekly start; the weeks since it choose the fruit set.
    DateTime startTime;
    /// The weight of putting exactly c fruits on a board, c from 0 to MAX_ITEMS_IN_LEVEL.
    std::map<int, float> itemsInLevelWeights;
    std::map<JuiceBarFruit, float> itemsRarityWeights;
    std::vector<VisualItemProperties> items;
    std::vector<JuiceBarColorGroup> colorGroups;
    std::vector<JuiceBarFruitSet> sets;
    int coinsStep = 0;
    std::vector<JuiceBarTier> tiers;

    /// The first tier, counted from 1, in which the configuration makes a kind of fruit worth nothing: its orders
    /// could never be given their fruits.
    std::optional<int> TierOfWorthlessFruit() const;
    /// The colour group of that index, white when there is none.
    JuiceBarColorGroup ColorGroup(int index) const;

private:
    void ReadFruits(const Json& file);
    void ReadTiers(const Json& file);
    void Validate() const;
};

} // namespace rummage
