/*
 * Builds the running level's goals from its document, counts collected items against them and
 * saves their state. Load merges entries, scales and rounds up their counts, and only then
 * resolves the ids; Submit and Revert pass an item to the goals until one takes it. Deserialize
 * restores saved goals as they were, without the shares by area and container that ForBoard hands
 * on.
 */
#include "level/goals/Goals.h"

#include "engine/values/Checked.h"
#include "engine/values/Json.h"
#include "level/board/BoardRecipe.h"
#include "level/data/LevelProperties.h"
#include "level/items/Item.h"
#include "level/items/ItemManager.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr int TRIPLE = 3;
/// Far beyond what a board can hold, and low enough that no sum overflows.
constexpr int MAX_ENTRY_COUNT = 100'000;

// Emptiness is tested first, since front() must not be called on an empty view.
bool IsPlaceholder(std::string_view id)
{
    return id.empty() || id == RANDOM_ID || id.front() == PRE_TAG;
}

// Changes both together, so that the shares of a loaded goal add up to its total.
void AddItems(GoalItem& goal, int count, int shape, ItemContainer container)
{
    goal.total += count;
    goal.containersPerShape[shape][container] += count;
}

int Sum(const std::vector<GoalItem>& goals, int GoalItem::*field)
{
    int64_t sum = 0;
    for (const GoalItem& goal : goals)
        sum += goal.*field;
    return ClampToInt(sum);
}

} // namespace

void Goals::Load(const GoalsProperties& properties, float countMultiplier)
{
    m_items.clear();
    for (const GoalItemProperties& entry : properties.items) {
        // Entries with the same item become one goal. Placeholders stay apart, even equal ones,
        // because they are resolved one by one and may become different items.
        const auto same = IsPlaceholder(entry.id) ? m_items.end() : std::ranges::find(m_items, entry.id, &GoalItem::id);
        GoalItem& goal = same != m_items.end() ? *same : m_items.emplace_back(GoalItem{.id = entry.id});
        const int count = RoundToInt(static_cast<float>(entry.count) * countMultiplier);
        // The lower bound applies after scaling, so no entry vanishes: a count of 0, or 1 times
        // 0.2, becomes 1.
        AddItems(goal, std::clamp(count, 1, MAX_ENTRY_COUNT), entry.shape, entry.container);
    }
    for (GoalItem& goal : m_items) {
        // Done after merging, on the sum. A count of 3 times 1.4 is 4.2, rounded to 4; the
        // remainder is 1, so 2 are added for a total of 6. The extra ones go to any area, outside
        // containers.
        if (const int odd = goal.total % TRIPLE)
            AddItems(goal, TRIPLE - odd, 0, ItemContainer::NONE);
        goal.remaining = goal.total;
        // Must wait until all entries are merged, as the search above compares the ids of the
        // document.
        goal.id = ItemManager::instance().ResolveID(goal.id);
    }
}

bool Goals::Submit(const Item& item)
{
    // Stops at the first goal that accepts, so one item counts once even if two goals ended up
    // with the same id.
    if (std::ranges::none_of(m_items, [&](GoalItem& goal) { return goal.Submit(item.id()); }))
        return false;
    // Reached just after an item was counted, so OnComplete follows that goal's OnChanged.
    if (IsComplete())
        OnComplete.Raise(*this);
    return true;
}

bool Goals::Revert(const Item& item)
{
    return std::ranges::any_of(m_items, [&](GoalItem& goal) { return goal.Revert(item.id()); });
}

// The pointers lead into m_items and become invalid with the next Load or Deserialize.
std::vector<const GoalItem*> Goals::GetRemainingItems() const
{
    std::vector<const GoalItem*> open;
    for (const GoalItem& goal : m_items) {
        if (goal.remaining > 0)
            open.push_back(&goal);
    }
    return open;
}

bool Goals::Contains(std::string_view id, bool countCompleted) const
{
    return std::ranges::any_of(
        m_items, [&](const GoalItem& goal) { return goal.id == id && (countCompleted || goal.remaining > 0); });
}

// Also true when there are no goals at all.
bool Goals::IsComplete() const
{
    return std::ranges::none_of(m_items, [](const GoalItem& goal) { return goal.total > 0 && goal.remaining > 0; });
}

int Goals::remaining() const
{
    return Sum(m_items, &GoalItem::remaining);
}

int Goals::total() const
{
    return Sum(m_items, &GoalItem::total);
}

// The share still to be collected: 3 left of 12 gives 25, and it falls towards 0.
float Goals::GetRemainingItemsPercent() const
{
    return Divide(100.f * remaining(), total());
}

std::vector<BoardGoal> Goals::ForBoard() const
{
    std::vector<BoardGoal> goals;
    for (const GoalItem& item : m_items) {
        BoardGoal& goal = goals.emplace_back(BoardGoal{.id = item.id, .total = item.total});
        for (const auto& [shape, containers] : item.containersPerShape) {
            for (const auto& [container, count] : containers)
                goal.shares.push_back({shape, container, count});
        }
    }
    return goals;
}

Json Goals::Serialize() const
{
    return Json::ArrayOf(m_items, [](const GoalItem& goal) { return goal.Serialize(); });
}

// The ids were resolved before saving and are taken as they are, so a random goal keeps its item.
// No event is raised.
void Goals::Deserialize(const Json& json)
{
    m_items.clear();
    for (const Json& saved : json.items())
        m_items.push_back(GoalItem::FromJson(saved));
}

} // namespace rummage
