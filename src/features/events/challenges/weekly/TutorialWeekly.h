// The weekly challenge's lesson in a level: it lays the topmost goal item on the heap and points at it until the
// player has taken it to the tray. The view vanishes once the item is grabbed, and does not fade as it ends.
#pragma once

#include "level/tutorials/TutorialSpecialElement.h"

namespace rummage {

class TutorialWeekly : public TutorialSpecialElement {
public:
    TutorialWeekly()
        : TutorialSpecialElement(
            {.itemType = ItemType::WEEKLY, .hidesWhileDragged = true, .fadesOut = false, .messageFadeInSpeed = 8})
    {
    }
};

} // namespace rummage
