// Which picture stands for the holiday items: the step's own, or the one that the boards of this run carry, which the
// community collection keeps while it runs too.
#pragma once

#include <string>

namespace rummage::HolidayChallengeIcons {

/// The picture of step `stepNum`'s item, from 1, held to the ten; empty before the challenge's art is read.
std::string StepIcon(int stepNum);
/// The picture of the current step's item.
std::string CurrentStepIcon();
/// What the counters show of the items that a level collected.
std::string CollectedItem();
/// Notes the item that a new board carries, for the counters of both holiday events.
void RememberBoardItem(int stepNum);

} // namespace rummage::HolidayChallengeIcons
