// One goal of the running level: so many of one item.
#pragma once

#include "engine/core/Event.h"
#include "level/items/ItemTypes.h"

#include <map>

namespace rummage {

struct GoalItem {
    static inline Event<const GoalItem&> OnChanged;

    std::string id;
    int total = 0;
    int remaining = 0;
    /// How many of its items start in each area of the shape and each container. Empty in a restored level.
    std::map<int, std::map<ItemContainer, int>> containersPerShape;

    /// Counts one, if it is of this goal and the goal is open.
    bool Submit(std::string_view itemId);
    /// Takes one count back. A finished goal stays finished.
    bool Revert(std::string_view itemId);

    Json Serialize() const;
    static GoalItem FromJson(const Json& json);
};

} // namespace rummage
