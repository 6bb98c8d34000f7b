// Which item the driver's player picks next, of those that a finger can reach; null to wait a turn.
#pragma once

#include "engine/core/Ref.h"
#include "level/items/ItemTypes.h"

#include <functional>
#include <vector>

namespace rummage {

class Item;
class Level;

namespace Strategies {

/// Items that stayed where they were when picked, such as a bolt with nothing to strike.
using Duds = std::vector<Ref<Item>>;
/// Which items are meant.
using ItemFilter = std::function<bool(const Item&)>;

/// Goal triples first. When none is in sight it clears the triples that lie over what it needs.
Item* ToWin(const Level& level, const Duds& duds);
/// Of the items that lie over one of that type out of reach, the one over most of them, by the safest kind of move;
/// null when none is in reach or taking any would leave the tray without room.
Item* ToUncover(const Level& level, const ItemFilter& isWanted);
/// Never a third of a kind.
Item* ToFillTray(const Level& level, const Duds& duds);

} // namespace Strategies
} // namespace rummage
