/*
 * Turns a streak level into what the bar shows: a clip's name, a lit slot or a held pose.
 */
#include "features/events/common/StreakBar.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/values/Checked.h"
#include "gameflow/lostitems/LostItemsPanel.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage::StreakBar {

std::string LevelCompleteState(std::string_view prefix, int level)
{
    constexpr std::string_view STEPS[] = {"01", "02", "03", "04", "04Update"};
    // Level 0 gives "01", 3 gives "04" and 4 gives "04Update". A level above the top falls back to
    // "01".
    const int step = level >= 0 && level <= MAX_LEVEL ? level : 0;
    return fmt::format("{}{}", prefix, At(STEPS, step));
}

void Light(const Component& bar, int level)
{
    // Here a level out of range goes to the nearest end instead: -1 lights slot 1 and 6 lights
    // slot 5.
    const int lit = std::clamp(level + 1, 1, MAX_LEVEL + 1);
    for (int slot = 1; slot <= MAX_LEVEL + 1; ++slot) {
        bar.Bind(fmt::format("Slot0{}On", slot))->setActive(slot == lit);
        bar.Bind(fmt::format("Slot0{}Off", slot))->setActive(slot != lit);
    }
}

void PoseLost(Object& bar, std::string_view lostState, int level)
{
    bar.Get<Animator>()->Play(lostState, LostItemsPanel::StreakPose(level));
}

} // namespace rummage::StreakBar
