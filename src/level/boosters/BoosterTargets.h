// What the boosters share in choosing items and in taking them over. Lists are in board order unless sorted.
#pragma once

#include <string>
#include <vector>

namespace rummage {

class Board;
class Goals;
class Item;

namespace BoosterTargets {

using Items = std::vector<Item*>;

/// The plain, free, destructible items of which the board has at least three.
Items Matchable(const Board& board, bool ignoreInteractable = false);
/// Those of them that no open goal needs.
Items Junk(const Board& board, const Goals& goals, bool ignoreInteractable = false);

Items WithId(Items items, const std::string& id);
Items HighestFirst(Items items);
Items LowestFirst(Items items);
/// All of them when there are fewer.
Items First(Items items, int count);
bool Includes(const Items& items, const Item* item);

/// Whether a chosen item can still be destroyed. A shuffle unlocks it, and the player may then have taken it.
bool IsWithinReach(const Item* item);
/// Takes it from the player, the heap and its own state machine, for a booster to move.
void TakeOver(Item& item);

} // namespace BoosterTargets

} // namespace rummage
