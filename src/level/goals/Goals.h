// What must be collected to win the running level, and how much of it is still missing.
// An item counts from the moment that it takes a slot of the tray.
#pragma once

#include "level/goals/GoalItem.h"

#include <vector>

namespace rummage {

class Item;
struct BoardGoal;
struct GoalsProperties;

class Goals {
public:
    static inline Event<const Goals&> OnComplete;

    /// Entries of one id become one goal, placeholders are drawn, and every total is padded to whole triples.
    void Load(const GoalsProperties& properties, float countMultiplier);

    /// Counts it toward the first open goal of its id, if there is one.
    bool Submit(const Item& item);
    bool Revert(const Item& item);

    /// In goal order. They keep their addresses until the next Load or Deserialize.
    const std::vector<GoalItem>& items() const { return m_items; }
    std::vector<const GoalItem*> GetRemainingItems() const;
    bool Contains(std::string_view id, bool countCompleted) const;
    bool IsComplete() const;
    int remaining() const;
    int total() const;
    /// 0 to 100.
    float GetRemainingItemsPercent() const;

    /// As the board takes them, to generate and to shuffle.
    std::vector<BoardGoal> ForBoard() const;

    Json Serialize() const;
    void Deserialize(const Json& json);

private:
    std::vector<GoalItem> m_items;
};

} // namespace rummage
