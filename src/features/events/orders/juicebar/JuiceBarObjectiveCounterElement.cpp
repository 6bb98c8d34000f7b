/*
 * Shows one fruit kind's picture and the player's count, both read afresh on each Refresh; without
 * a running event the picture stays as it was, while the count is still updated.
 */
#include "features/events/orders/juicebar/JuiceBarObjectiveCounterElement.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"

namespace rummage {

void JuiceBarObjectiveCounterElement::Init(JuiceBarFruit kind)
{
    m_kind = kind;
    Refresh();
}

void JuiceBarObjectiveCounterElement::Refresh()
{
    if (const VisualItemProperties* fruit = JuiceBarManager::instance().fruit(m_kind))
        Bind<Image>("ObjectiveIcon")->setPicture(fruit->screenIconPath);
    Bind<Text>("AmountText")->setText(std::to_string(JuiceBarManager::entry().fruitsHeld(m_kind)));
}

} // namespace rummage
