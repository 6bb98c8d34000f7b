/*
 * Shows one of two buttons, depending on whether the wallet covers the price fixed in Init, and
 * passes a press to the matching callback. RefreshUI has to be called with the new amount whenever
 * the wallet changes, because the item does not watch it.
 */
#include "features/events/orders/pinata/PinataItem.h"

#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/values/Checked.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "profile/events/ProfilePinataParty.h"

#include <limits>

namespace rummage {

void PinataItem::Init(
    int walletAmount, int price, int pinataNum, std::function<void(int)> onBreak, std::function<void()> onBreakDisabled)
{
    m_price = price;
    m_pinataNum = pinataNum;
    m_onBreak = std::move(onBreak);
    m_onBreakDisabled = std::move(onBreakDisabled);
    // Badges are stored from index 0 and pinatas numbered from 1; a missing or empty badge hides
    // its container.
    const std::string* badge = TryAt(PinataPartyManager::entry().cachedCandiesPercent, pinataNum - 1);
    Bind("ObjectiveContainer")->setActive(badge && !badge->empty());
    Bind<Text>("ObjectiveContainer/ObjectiveAmountText")->setText(badge ? *badge : std::string());
    for (const std::string_view name : {"BreakButton", "BreakButtonDisabled"}) {
        // Without an event there is no price to show.
        const bool isPriced = price < std::numeric_limits<int>::max();
        Bind<Text>(std::string(name) + "/CurrencyAmountText")->setText(isPriced ? std::to_string(price) : "-");
        // Capturing the view is sound because both names are string literals, which live as long
        // as the program.
        Bind<Button>(name)->OnClick.Subscribe(this, [this, name] { OnButtonClicked(name); });
    }
    RefreshUI(walletAmount);
}

void PinataItem::RefreshUI(int walletAmount)
{
    const bool affordable = walletAmount >= m_price;
    Bind("BreakButton")->setActive(affordable);
    Bind("BreakButtonDisabled")->setActive(!affordable);
}

void PinataItem::OnButtonClicked(std::string_view name)
{
    if (name == "BreakButton") {
        // Hidden before the callback, so a second press cannot start another break; the next
        // RefreshUI decides whether it returns.
        Bind("BreakButton")->setActive(false);
        m_onBreak(m_pinataNum);
    } else {
        m_onBreakDisabled();
    }
}

void PinataItem::buttonsInteractable(bool interactable)
{
    // The group is added on first use if the object has none, and switches both buttons together.
    CanvasGroup* group = object().Get<CanvasGroup>();
    if (!group)
        group = &object().Add<CanvasGroup>();
    group->setInteractable(interactable);
}

} // namespace rummage
