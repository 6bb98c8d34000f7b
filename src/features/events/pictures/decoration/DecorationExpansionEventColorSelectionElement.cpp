/*
 * Collects the colour buttons of the panel and gives each its choice number, so that buttons()[0]
 * is choice 1; a repeated Init starts from an empty list.
 */
#include "features/events/pictures/decoration/DecorationExpansionEventColorSelectionElement.h"

#include "features/events/pictures/decoration/DecorationExpansionEventColorSelectionButton.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"

#include <fmt/core.h>

namespace rummage {

void DecorationExpansionEventColorSelectionElement::Init()
{
    m_buttons.clear();
    for (int k = 1; k <= DecorationExpansionEventManager::MAX_COLOR_BUTTON_COUNT; ++k) {
        // The name holds a fixed 0 before k, so the pattern fits single-digit choices.
        const auto button = Bind<DecorationExpansionEventColorSelectionButton>(
            fmt::format("DecorationEventColorSelectionButton0{}", k));
        m_buttons.push_back(button);
        button->Init(k);
    }
}

} // namespace rummage
