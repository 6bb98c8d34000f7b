/*
 * Draws one colour choice from three values: its index, its price and whether it is unlocked. Init
 * binds the children and has to run first, since the setters use them. Enable and SetPrice store
 * their value and call Refresh, so they may come in either order, while Select and SetStep act on
 * the children at once.
 */
#include "features/events/pictures/decoration/DecorationExpansionEventColorSelectionButton.h"

#include "app/strings/StringManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"

#include <fmt/core.h>

namespace rummage {

void DecorationExpansionEventColorSelectionButton::Init(int index)
{
    m_index = index;
    m_isSpecial = index == SPECIAL_INDEX;
    m_animator = object().Get<Animator>();
    m_actionCostContainer = Bind("ActionCostContainer");
    m_priceText = Bind<Text>("PriceText");
    m_selected = Bind("Selected");
    m_deselected = Bind("Deselected");
    m_deselectedSpecial = Bind("DeselectedSpecial");
    m_lockIcon = Bind("LockIcon");
    m_lockSpecialIcon = Bind("SpecialLockIcon");
    // Steps count from 0 but the children from 1: step 0 binds "Step01Color" and step 9
    // "Step10Color".
    for (int step = 0; step < MAX_STEPS; ++step)
        m_steps[static_cast<size_t>(step)] = Bind(fmt::format("Step{:02}Color", step + 1));
    Refresh();
}

void DecorationExpansionEventColorSelectionButton::Refresh()
{
    m_priceText->setText(
        m_price == 0 ? StringManager::GetString("decorationEventButtonFree") : std::to_string(m_price));
    const bool firstPurchase = DecorationExpansionEventManager::instance().IsFirstDecorationStep();
    // A price of 0 shows the free badge only before the first purchase. Later it means nothing is
    // left to pay, and the badge is hidden.
    m_actionCostContainer->setActive(m_isUnlocked && (m_price > 0 || firstPurchase));
    m_lockIcon->setActive(!m_isUnlocked && !m_isSpecial);
    m_lockSpecialIcon->setActive(!m_isUnlocked && m_isSpecial);
}

void DecorationExpansionEventColorSelectionButton::Select(bool value)
{
    m_selected->setActive(value);
    m_deselected->setActive(!value && !m_isSpecial);
    m_deselectedSpecial->setActive(!value && m_isSpecial);
    // The animator is also handed out by animator(), so its speed is set back to 1 before playing.
    m_animator->setSpeed(1);
    m_animator->Play(value ? "Selected" : "Deselected");
}

void DecorationExpansionEventColorSelectionButton::Enable(bool value)
{
    m_isUnlocked = value;
    Refresh();
}

void DecorationExpansionEventColorSelectionButton::SetPrice(int value)
{
    m_price = value;
    Refresh();
}

void DecorationExpansionEventColorSelectionButton::SetStep(int index, bool value)
{
    if (index >= 0 && index < MAX_STEPS)
        m_steps[static_cast<size_t>(index)]->setActive(value);
}

} // namespace rummage
