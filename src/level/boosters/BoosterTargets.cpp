/*
 * Filters and orderings that boosters chain to choose their items, plus TakeOver, which withdraws
 * a chosen one from play. The lists are passed by value and hold plain pointers, so filtering one
 * leaves the caller's list and the board alone.
 */
#include "level/boosters/BoosterTargets.h"

#include "engine/physics/RigidBody.h"
#include "level/board/Board.h"
#include "level/collector/Collector.h"
#include "level/goals/Goals.h"

#include <algorithm>
#include <map>

namespace rummage::BoosterTargets {
namespace {

float HeightOf(const Item* item)
{
    return item->object().position().y;
}

} // namespace

Items Matchable(const Board& board, bool ignoreInteractable)
{
    Items items = board.items();
    std::map<std::string_view, int> counts;
    // Counted over the whole board before anything is removed. Of four alike with two
    // indestructible, the count is 4 and two are returned, so callers must still check the size.
    for (const Item* item : items)
        ++counts[item->id()];
    std::erase_if(items, [&](const Item* item) {
        return IsSpecial(item->type()) || !(item->interactable() || ignoreInteractable) || !item->affectedByBoosts()
            || item->modifier() != ItemModifier::NONE || !item->destructible()
            || counts[item->id()] < Collector::ITEMS_PER_MATCH;
    });
    return items;
}

Items Junk(const Board& board, const Goals& goals, bool ignoreInteractable)
{
    Items items = Matchable(board, ignoreInteractable);
    std::erase_if(items, [&](const Item* item) { return goals.Contains(item->id(), false); });
    return items;
}

Items WithId(Items items, const std::string& id)
{
    std::erase_if(items, [&](const Item* item) { return item->id() != id; });
    return items;
}

Items HighestFirst(Items items)
{
    // The sort is stable, so items at equal height keep their order.
    std::ranges::stable_sort(items, std::greater(), HeightOf);
    return items;
}

Items LowestFirst(Items items)
{
    std::ranges::stable_sort(items, std::less(), HeightOf);
    return items;
}

Items First(Items items, int count)
{
    // Asking for five of three gives three, and a negative count gives none.
    items.resize(std::min<size_t>(items.size(), std::max(count, 0)));
    return items;
}

bool Includes(const Items& items, const Item* item)
{
    return std::ranges::find(items, item) != items.end();
}

bool IsWithinReach(const Item* item)
{
    return item && item->isLive() && item->board() && item->board()->Contains(*item);
}

void TakeOver(Item& item)
{
    // Letting go first means that a finger still on the item does not select it on lifting.
    item.Release();
    // From here CastAt no longer returns the item, and Matchable skips it unless told to ignore
    // this flag.
    item.setInteractable(false);
    item.setComponentEnabled(false);
    item.body().setKinematic(true);
    item.body().setComponentEnabled(false);
}

} // namespace rummage::BoosterTargets
