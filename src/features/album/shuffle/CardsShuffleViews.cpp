/*
 * Searches an object tree by name and fills the numbered prize slots of a window from a list of
 * rewards.
 */
#include "features/album/shuffle/CardsShuffleViews.h"

#include "economy/rewards/RewardElement.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "features/album/shuffle/CardsShuffleManager.h"

#include <fmt/core.h>

namespace rummage::CardsShuffleViews {
namespace {

constexpr float CROSSED_OUT_OPACITY = 0.7f;
/// The places of the first row; the second shows once they are taken.
constexpr size_t FIRST_ROW_SLOTS = 5;

// Goes on below an object that matches, so a match nested in another is found too, after its
// parent.
void CollectNamed(Object& root, std::string_view name, std::vector<Object*>& found)
{
    for (Object* child : root.children()) {
        if (child->name() == name)
            found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

} // namespace

std::vector<Object*> ObjectsNamed(Object& root, std::string_view name)
{
    std::vector<Object*> found;
    CollectNamed(root, name, found);
    return found;
}

void FillRewardSlots(Object& root, const std::vector<Reward>& rewards, bool crossedOut)
{
    // Five prizes leave the second row hidden; the sixth brings it up.
    if (Object* secondRow = root.Find("RewardsRow02"))
        secondRow->setActive(rewards.size() > FIRST_ROW_SLOTS);
    // Slots count from 1 and the rewards from 0, hence the slot - 1 below. Prizes beyond the
    // maximum have no slot and are not drawn.
    for (int slot = 1; slot <= CardsShuffleManager::MAX_REWARDS_AMOUNT; ++slot) {
        Object* place = root.Find(fmt::format("Reward{:02}", slot));
        if (!place)
            continue;
        const bool filled = slot <= static_cast<int>(rewards.size());
        place->setActive(filled);
        if (!filled)
            continue;
        if (RewardElement* element = place->GetInChildren<RewardElement>()) {
            element->Init(rewards[slot - 1]);
            // Full opacity is written as well, because an earlier call may have faded the same
            // slot.
            if (CanvasGroup* group = element->object().Get<CanvasGroup>())
                group->setOpacity(crossedOut ? CROSSED_OUT_OPACITY : 1);
        }
        if (Object* cross = place->Find("XIcon"))
            cross->setActive(crossedOut);
    }
}

} // namespace rummage::CardsShuffleViews
