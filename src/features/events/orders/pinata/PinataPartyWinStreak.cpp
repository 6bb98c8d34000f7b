/*
 * Lights the streak bar for the current bat rush level whenever the pre-game card is shown, and
 * plays a one-shot tooltip when the bar's container is tapped.
 */
#include "features/events/orders/pinata/PinataPartyWinStreak.h"

#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "features/events/common/StreakBar.h"
#include "features/events/orders/pinata/BatRushManager.h"
#include "features/events/orders/pinata/PinataPartyManager.h"

namespace rummage {

void PinataPartyProgressBarWins::Refresh()
{
    StreakBar::Light(*this, BatRushManager::instance().currentLevel());
}

void PinataPartyProgressWinStreakElement::OnShow()
{
    setActive(PinataPartyManager::instance().CanCountStreak());
    // A hidden card stops here, so the bar is refreshed only on a showing that counts.
    if (!isActive())
        return;
    object().GetInChildren<PinataPartyProgressBarWins>()->Refresh();
    Bind("TooltipTap")->setActive(false);
}

void PinataPartyProgressWinStreakElement::OnButtonClicked(const std::string& name)
{
    if (name != "PinataPartyContainer")
        return;
    Object& tooltip = *Bind("TooltipTap");
    tooltip.setActive(true);
    // The callback keeps its own reference and tests it, since the tooltip may be gone when the
    // clip ends.
    tooltip.Get<Animator>()->Play("In", this, [tooltip = Ref<Object>(tooltip)] {
        if (tooltip)
            tooltip->setActive(false);
    });
    SoundEffectManager::Play("preGamePopupInfo");
}

} // namespace rummage
