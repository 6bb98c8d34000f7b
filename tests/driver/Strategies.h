// Which item the driver's player picks next, of those that a finger can reach; null to wait a turn.
#pragma once

namespace rummage {

class Item;
class Level;

namespace Strategies {

/// Goal triples first. When none is in sight it clears the triples that lie over what it needs.
Item* ToWin(const Level& level);
/// Never a third of a kind.
Item* ToFillTray(const Level& level);

} // namespace Strategies
} // namespace rummage
