// All that a board is generated from: the level's goals and items, and what the difficulty model makes of them.
#pragma once

#include "level/data/LevelProperties.h"

#include <vector>

namespace rummage {

struct BoardGoal {
    struct Share {
        int shape = 0;
        ItemContainer container = ItemContainer::NONE;
        int count = 0;
    };

    /// Already resolved.
    std::string id;
    int total = 0;
    /// How its items are split over areas and containers, area by area.
    std::vector<Share> shares;
};

struct BoardRecipe {
    std::vector<BoardGoal> goals;
    std::vector<BoardItemProperties> items;
    float countMultiplier = 1;
    /// The value of the level's badge.
    int badge = 0;
    /// Above 0 that share of the goal items starts on top of the heap, and below 0 under it.
    float assistFactor = 0;
    int extraItems = 0;
    bool isHolidayChallenge = false;
};

} // namespace rummage
