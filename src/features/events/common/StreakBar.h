// The bar of a streak of wins (the piece StreakWins, with the clips of StreakBar): five slots, from no win to four and
// more, of which the one that the streak has reached is lit. Crown rush and the bat rush both draw their streaks so.
#pragma once

#include <string>
#include <string_view>

namespace rummage {

class Component;
class Object;

namespace StreakBar {

/// The highest streak level; the slot after it is the fifth.
inline constexpr int MAX_LEVEL = 4;

/// The level-complete state of a level won at streak `level`: `prefix` followed by "01" to "04", or "04Update" at the
/// top, where the streak cannot rise any further. Any other level plays the first.
std::string LevelCompleteState(std::string_view prefix, int level);

/// Lights slot `level` + 1 of the bar's "Slot0{n}On" and "Slot0{n}Off", and turns the others off.
void Light(const Component& bar, int level);

/// Holds the bar's animator at the point of `lostState` where it shows streak `level`, as the page of what a given-up
/// level costs does until its turn comes.
void PoseLost(Object& bar, std::string_view lostState, int level);

} // namespace StreakBar

} // namespace rummage
