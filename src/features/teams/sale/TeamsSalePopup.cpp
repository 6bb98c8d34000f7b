/*
 * Shows the sale's cards or, while the sale is offline, a connecting overlay, and passes a tapped
 * card on to the store. OnInit binds the parts, OnShow fills the cards and starts the countdown,
 * and OnUpdate then watches for the sale to come online or run out. A tap locks the cards and
 * starts a purchase with the manager's context; OnPurchase unlocks them and animates the card. The
 * lock and the remembered offer are shared between those two steps.
 */
#include "features/teams/sale/TeamsSalePopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/windows/ScreenManager.h"
#include "economy/counters/IWalletScreen.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "features/events/common/Countdown.h"
#include "features/teams/sale/TeamsSaleElement.h"
#include "features/teams/sale/TeamsSaleManager.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/social/ProfileTeams.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

#include <algorithm>

namespace rummage {
namespace {

// Indexed by offer number, so the order must match OffersType: a card's place here is also the
// offer it sells.
constexpr const char* CARD_NAMES[] = {"BronzeOfferCard", "SilverOfferCard", "GoldOfferCard"};

TeamsSaleManager& Sale()
{
    return TeamsSaleManager::instance();
}

} // namespace

void TeamsSalePopup::OnInit()
{
    m_saleOffersContainer = Bind("SaleOffersContainer");
    m_countdown = Bind<Countdown>("TimerText");
    m_mainAnimator = object().Get<Animator>();
    // Holds the animation still until OnShow sets the speed back to 1.
    if (m_mainAnimator)
        m_mainAnimator->setSpeed(0);
    for (size_t i = 0; i < m_saleElementsArray.size(); ++i)
        m_saleElementsArray[i] = Bind<TeamsSaleElement>(std::string("SaleOffersContainer/") + CARD_NAMES[i]);
    m_connectingOverlay = Bind("ConnectingOverlay");
    LockCards(false);
}

void TeamsSalePopup::OnShow(const Params& params)
{
    m_isFromMapIcon = params.Get("isFromMapIcon", false);
    if (m_mainAnimator)
        m_mainAnimator->setSpeed(1);
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object(
            {{"uiType", "popup"}, {"uiName", name()}, {"uiLocation", ScreenManager::instance().currentScreenName()}}));
    // Arriving products only take the overlay away. The cards appear later, when OnUpdate sees the
    // status turn ACTIVE.
    StoreManager::OnProductsInitialized.Subscribe(
        this, [this](const StoreProductCollection&) { m_connectingOverlay->setActive(false); });
    m_countdown->Follow([] {
        // The manager's time left is zero in every status but ACTIVE. Giving no value while
        // offline keeps a lost connection from looking like a sale that has ended.
        return Sale().status() == TeamsSaleStatus::OFFLINE ? std::nullopt : std::optional(Sale().timeRemaining());
    });
    // Uses the segment saved with the period and not the player's current one, so reopening the
    // popup offers the same products.
    const auto& group = TeamsSaleManager::GetSalesGroupForHabit(Profile::instance().teamsSale().currentHabitSegment);
    for (size_t i = 0; i < m_saleElementsArray.size(); ++i) {
        m_saleElementsArray[i]->Init(
            [this](const StoreProduct& product, int offerType) { OnElementClicked(product, offerType); },
            group[std::min(i, group.size() - 1)], int(i));
    }
    m_refreshOnOnline = Sale().status() == TeamsSaleStatus::OFFLINE;
    UpdateConnectivityPanels();
    SoundEffectManager::Play("teamSalePopupIn");
}

void TeamsSalePopup::OnHide()
{
    StoreManager::OnProductsInitialized.Unsubscribe(this);
}

void TeamsSalePopup::UpdateConnectivityPanels()
{
    // Exactly one of the two panels is active. Only OFFLINE counts as unconnected, so a sale that
    // is OVER still shows its cards.
    const bool offline = Sale().status() == TeamsSaleStatus::OFFLINE;
    m_connectingOverlay->setActive(offline);
    m_saleOffersContainer->setActive(!offline);
}

void TeamsSalePopup::OnUpdate()
{
    // Runs once for a popup that opened offline; the flag is cleared so that the panels are not
    // set again on each update.
    if (m_refreshOnOnline && Sale().status() == TeamsSaleStatus::ACTIVE) {
        UpdateConnectivityPanels();
        m_refreshOnOnline = false;
    }
    if (!PurchaseLoadingOverlay::showing() && !AdvertisingManager::instance().fullScreenAdShowing()) {
        ClickOnBackKey();
        // A sale that ends under the popup closes it, once no purchase is under way.
        if (m_countdown->hasRunOut())
            OnClick("CloseButton");
    }
}

void TeamsSalePopup::OnButtonClicked(const std::string& name)
{
    if (name != "CloseButton")
        return;
    Close(false);
    // The feedback sequence belongs to the main screen, so it is left out when the popup closes
    // over another screen.
    IWalletScreen* mainScreen = ScreenManager::instance().currentScreenName() == MainScreen::NAME
        ? LivesCoinsCounterBridge::mainScreen()
        : nullptr;
    if (mainScreen)
        mainScreen->TryToForceFeedbackSequence();
}

void TeamsSalePopup::OnElementClicked(const StoreProduct& product, int offerType)
{
    if (PurchaseLoadingOverlay::showing() || m_lockedElementsButton)
        return;
    // Kept because the purchase callback brings only success or failure, and OnPurchase needs to
    // know which card to animate.
    m_offerType = offerType;
    // Locked before the start, so that even an immediate callback would find the lock set and
    // release it last.
    LockCards(true);
    try {
        AnalyticsManager::ReportEvent(
            "uiInteraction", Json::Object({{"uiType", "button"}, {"uiLocation", name()}, {"uiName", product.id}}));
        PurchaseHelper::Start(product.id, Sale().PurchaseContextOf(offerType, m_isFromMapIcon),
            {this, [this](bool success) { OnPurchase(success); }});
    } catch (const std::exception&) {
        // A purchase that could not start leaves the offers as they were, open to another try.
        LockCards(false);
    }
}

void TeamsSalePopup::OnPurchase(bool success)
{
    if (success) {
        const int card = std::clamp(m_offerType, 0, int(m_saleElementsArray.size()) - 1);
        m_saleElementsArray[size_t(card)]->AnimatePurchased();
    }
    // Released on failure as well, or the cards would ignore taps until the popup is set up again.
    LockCards(false);
}

} // namespace rummage
