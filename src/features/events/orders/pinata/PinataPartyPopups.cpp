/*
 * Fills in four popups of the pinata party and turns their buttons into one answer for whoever
 * showed them: Close(true) for cancelled, Close(false) for accepted. OnShow prepares the popup,
 * and OnUpdate maps the back key to its close button and, where a clock matters, closes it when
 * the time runs out. The sale goes further: its purchase reports back to OnPurchased, and the
 * popup then stays up until the purchase feedback has closed.
 */
#include "features/events/orders/pinata/PinataPartyPopups.h"

#include "ads/AdvertisingManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "economy/rewards/RewardElement.h"
#include "engine/core/Log.h"
#include "engine/graphics/Text.h"
#include "features/events/common/Countdown.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "profile/Profile.h"
#include "profile/events/ProfilePinataParty.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

#include <fmt/core.h>

namespace rummage {
namespace {

PinataPartyManager& party()
{
    return PinataPartyManager::instance();
}

// Takes the first coins payout of the sale product. An unknown product, or one without coins,
// gives nullopt, and OnShow then hides the coins element.
std::optional<Reward> SaleCoins()
{
    const StoreProduct* product = StoreManager::FindProduct(PinataPartyManager::PRODUCT_ID);
    if (!product)
        return std::nullopt;
    for (const StorePayout& payout : product->payouts) {
        if (IsCoinsPayout(payout))
            return Reward(payout);
    }
    return std::nullopt;
}

} // namespace

// The intro

void PinataPartyStartPopup::OnShow(const Params&)
{
    // Back from under another popup, it goes on from what it saw: a party that it saw running may have ended since.
    m_wasRunning = (isReturning() && m_wasRunning) || !party().isEventTimeOver();
    Bind<Countdown>("TimerText")->Follow([] { return std::optional(party().timeRemaining()); });
}

// An intro shown when the time was already over has m_wasRunning false, so it stays up until the
// player closes it.
void PinataPartyStartPopup::OnUpdate()
{
    // An intro counting at nought would lead to a party that is over.
    if (m_wasRunning && party().isEventTimeOver())
        Close(true);
    else
        ClickOnBackKey("CloseBtn");
}

void PinataPartyStartPopup::OnButtonClicked(const std::string& name)
{
    // Both buttons answer not cancelled; the cancelled answer comes from the timeout in OnUpdate.
    if (name == "StartButton" || name == "CloseBtn")
        Close(false);
}

// The reminder

void PinataPartyReminderPopup::OnShow(const Params&)
{
    Bind<Text>("CurrencyAmountText")->setText(std::to_string(party().getWalletAmount()));
}

void PinataPartyReminderPopup::OnUpdate()
{
    ClickOnBackKey("CloseButton");
}

void PinataPartyReminderPopup::OnButtonClicked(const std::string& name)
{
    if (name == "CloseButton" || name == "StayButton")
        Close(true);
    else if (name == "QuitButton")
        Close(false);
}

// The skip

void PinataPartyBreakPopup::OnShow(const Params&)
{
    // Marked and saved on show, not on an answer, so that quitting with the question still open
    // counts as having seen it.
    PinataPartyManager::entry().skipBreakPopupShowed = true;
    Profile::Save();
}

void PinataPartyBreakPopup::OnUpdate()
{
    ClickOnBackKey("CloseButton");
}

void PinataPartyBreakPopup::OnButtonClicked(const std::string& name)
{
    if (name == "CloseButton")
        Close(true);
    else if (name == "BreakButton")
        Close(false);
}

// The sale

void PinataPartySalePopup::OnShow(const Params&)
{
    party().OnSaleShown();
    m_isBought = false;
    m_countdown = Bind<Countdown>("TimerText");
    using Status = PinataPartyManager::Status;
    if (party().status() == Status::LAST_CHANCE) {
        m_countdown->Finish(StringManager::GetString(PinataPartyManager::Strings::lastChanceTimer));
    } else {
        // Without the clock the last count stays; a party that ends under the popup closes it.
        m_countdown->Follow(
            [] { return party().status() == Status::OFFLINE ? std::nullopt : std::optional(party().timeRemaining()); });
    }
    Object& coins = *Bind("RewardPinata/RewardElement");
    const std::optional<Reward> reward = SaleCoins();
    coins.setActive(reward.has_value());
    if (reward)
        coins.Get<RewardElement>()->Init(*reward);
    // Padded to two digits: 5 bats would read x05, and 12 would read x12.
    Bind<Text>("RewardPinata/RewardAmountText")->setText(fmt::format("x{:02}", PinataPartyManager::SALE_BATS));
    Bind<Text>("BuyButton/TextContainer/PriceText")
        ->setText(StoreManager::GetFormattedPriceString(PinataPartyManager::PRODUCT_ID));
}

void PinataPartySalePopup::OnUpdate()
{
    // A purchase in progress holds back both the timeout and the back key, since its result is
    // delivered to this popup.
    if (PurchaseLoadingOverlay::showing() || AdvertisingManager::instance().fullScreenAdShowing())
        return;
    // Once bought, the feedback closes it not cancelled, and the bats are the player's to spend.
    if (m_countdown->hasRunOut() && !m_isBought)
        OnClick("CloseButton");
    else
        ClickOnBackKey("CloseButton");
}

void PinataPartySalePopup::OnButtonClicked(const std::string& name)
{
    if (name == "CloseButton" || name == "DeclineButton") {
        Close(true);
    } else if (name == "BuyButton" && !PurchaseLoadingOverlay::showing()) {
        // The overlay check above keeps a second tap from starting a second purchase. The popup
        // stays open here, and OnPurchased decides what follows.
        PurchaseHelper::Start(std::string(PinataPartyManager::PRODUCT_ID), party().SaleContext(),
            {this, [this](bool success, const StoreProduct&, const PurchaseContext&) { OnPurchased(success); }});
    }
}

// A failed purchase leaves the popup open, so the player can try again or decline.
void PinataPartySalePopup::OnPurchased(bool success)
{
    if (!success)
        return;
    // Set before the feedback shows, because OnUpdate reads it to tell whether a clock that has
    // run out may still cancel.
    m_isBought = true;
    PopupManager::instance().Show("purchaseFeedback", {this, [this](bool, const Params&) { Close(false); }});
}

} // namespace rummage
