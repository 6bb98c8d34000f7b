/*
 * Fills an offer card from two sources: the store gives the price and the buyer's contents, the
 * sale manager gives the mates' lives and whether the offer is still available. Init binds the
 * parts and ends in InitProduct, which can also be called alone to fill the card again. A tap on
 * the purchase button hands the product to the callback, and AnimatePurchased is called from
 * outside to show the result; the card itself neither buys nor records anything.
 */
#include "features/teams/sale/TeamsSaleElement.h"

#include "app/TimeUtils.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/tweens/Tweens.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/values/Checked.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/sale/TeamsSaleManager.h"
#include "social/TeamBadgeElement.h"
#include "store/StoreManager.h"

#include <string_view>

namespace rummage {
namespace {

struct PayoutLabel {
    std::string_view subType;
    std::string_view label; ///< A label of its own, or the icon whose "AmountText" shows the amount.
    // The amount is a number of minutes and is written as a duration instead of a plain count.
    bool isMinutes = false;
};

// Matched by exact subtype. A resource payout that is not listed here leaves no trace on the card,
// so a new kind of reward needs a row as well as an icon in the template.
constexpr PayoutLabel RESOURCE_LABELS[] = {
    {"magnet", "MagnetIcon/AmountText"},
    {"undo", "UndoIcon/AmountText"},
    {"shuffle", "ShuffleIcon/AmountText"},
    {"freezeTime", "FreezeIcon/AmountText"},
    {"extraTime", "ExtraTimeIcon/AmountText"},
    {"superLightning", "SuperLightningIcon/AmountText"},
    {"unlimitedExtraTime", "UnlimitedExtraTimeIcon/AmountText", true},
    {"unlimitedSuperLightning", "UnlimitedSuperLightningIcon/AmountText", true},
    {"unlimitedLives", "UnlimitedLivesIcon/AmountText", true},
};

// Each offer can be bought once in a period, so the text counts 0 or 1 out of 1.
std::string AvailableText(int bought)
{
    return StringManager::FormatString("teamsSalePopupAvailableText", bought, 1);
}

} // namespace

void TeamsSaleElement::Init(ClickCallback callback, const std::string& productId, int offerType)
{
    m_clickCallback = std::move(callback);
    m_offerType = offerType;
    m_mainAnimator = object().Get<Animator>();
    const ReadTeamResponse& team = TeamsManager::instance().myTeamDetails();
    Bind<TeamBadgeElement>("TeamBadgeElement")->Init(team.badge, team.team_league);
    m_purchaseButton = Bind("PurchaseButton");
    m_tooltip = Bind<TweenAlpha>("Tooltip");
    m_priceText = Bind<Text>("PurchaseButton/PriceText");
    m_availableText = Bind<Text>("PurchaseButton/AvailableText");
    m_availableAfterPurchaseText = Bind<Text>("PurchaseButtonDisabled/AvailableText");
    m_unlimitedLivesText = Bind<Text>("UnlimitedLivesText");
    // Init may run again on the same card. Subscribing only the first time keeps one tap from
    // being handled twice, and a newer callback still takes effect because it is read from the
    // member at the tap.
    if (!std::exchange(m_hasInitialized, true)) {
        for (Button* button : object().GetAllInChildren<Button>())
            button->OnClick.Subscribe(this, [this, name = button->name()] { OnButtonClicked(name); });
    }
    InitProduct(productId);
}

void TeamsSaleElement::InitProduct(const std::string& productId)
{
    m_productId = productId;
    m_purchaseButton->setActive(true);
    m_product = StoreManager::FindProduct(productId);
    // For a product the store does not know, the price and contents stay as they were, and
    // OnButtonClicked ignores the purchase button because m_product is null.
    if (m_product) {
        m_priceText->setText(StoreManager::GetFormattedPriceString(*m_product));
        WritePayouts();
    }
    // The mates' lives depend on the offer type, not on the store's product, so they are written
    // even when the product is unknown.
    m_unlimitedLivesText->setText(
        TimeUtils::NormalizedUnlimitedTime(TeamsSaleManager::getUnlimitedLivesAmountForOffer(m_offerType)));
    const bool isBought = !TeamsSaleManager::instance().isOfferAvailable(m_offerType);
    // A card bought earlier goes straight to its bought look; the purchase animation is left to
    // AnimatePurchased.
    if (isBought && m_mainAnimator)
        m_mainAnimator->Play("TeamsSaleCardPurchaseIdle");
    m_availableText->setText(AvailableText(isBought ? 1 : 0));
    // This label belongs to the disabled button, which stands for a bought offer, so it reads 1
    // out of 1 from the start.
    m_availableAfterPurchaseText->setText(AvailableText(1));
}

// Sends each payout to its own label: 500 coins write 500 into CoinsText, while 3 of undo write 3
// under UndoIcon and turn that icon on. Payouts that are neither coins nor resources are passed
// over.
void TeamsSaleElement::WritePayouts()
{
    for (const StorePayout& payout : m_product->payouts) {
        const auto amount = static_cast<int64_t>(payout.quantity);
        if (IsCoinsPayout(payout)) {
            Bind<Text>("CoinsText")->setText(std::to_string(amount));
            continue;
        }
        if (payout.type != StorePayoutType::RESOURCE)
            continue;
        for (const PayoutLabel& label : RESOURCE_LABELS) {
            if (label.subType != payout.subType)
                continue;
            const Ref<Text> text = Find<Text>(label.label);
            // A card's template need not have every icon; one that it lacks is skipped.
            if (!text)
                continue;
            // The duration formatter is given an int, so a larger 64-bit amount is held to the int
            // range instead of wrapping round.
            text->setText(
                label.isMinutes ? TimeUtils::NormalizedUnlimitedTime(ClampToInt(amount)) : std::to_string(amount));
            // The card shows only what its product holds.
            text->object().parent()->setActive(true);
        }
    }
}

void TeamsSaleElement::OnButtonClicked(const std::string& name)
{
    if (name == "PurchaseButton") {
        // Availability is asked again at the tap, because the offer may have been bought since the
        // card was filled.
        if (m_product && TeamsSaleManager::instance().isOfferAvailable(m_offerType) && m_clickCallback)
            m_clickCallback(*m_product, m_offerType);
    } else if (name == "InfoButton") {
        m_tooltip->Animate(0);
        m_tooltip->Play();
    }
}

void TeamsSaleElement::AnimatePurchased()
{
    if (m_mainAnimator)
        m_mainAnimator->Play("TeamsSaleCardPurchase");
    // Written as bought without asking the manager, so the text is right whether or not the
    // purchase has been recorded by now.
    m_availableText->setText(AvailableText(1));
    SoundEffectManager::Play("teamSaleCardPurchase");
}

} // namespace rummage
