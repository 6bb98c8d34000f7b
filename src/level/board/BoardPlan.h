// Works out, from a recipe, every item of a new board and where it starts. It makes no objects.
#pragma once

#include "level/board/BoardRecipe.h"

#include <map>

namespace rummage {

/// How high an item starts: anywhere in the generation bounds, at their bottom or top, or just over the floor.
NAMED_ENUM(ItemPlacement, RANDOM, BOTTOM, TOP, FLOOR);

struct PlannedItem {
    ItemGenerationParams params;
    /// The number of an area of the shape; any other number is any area.
    int shape = 0;
    ItemPlacement placement = ItemPlacement::RANDOM;
};

struct BoardPlan {
    /// The floor area on which a level has the item counts of its file.
    static constexpr float DEFAULT_AREA = 76.6926f;

    static BoardPlan Make(const BoardRecipe& recipe, float floorArea);

    /// The factor that the size of the board put on the item counts.
    float sizeFactor = 1;
    /// By container, NONE being the loose ones, in order of creation.
    std::map<ItemContainer, std::vector<PlannedItem>> items;
};

} // namespace rummage
