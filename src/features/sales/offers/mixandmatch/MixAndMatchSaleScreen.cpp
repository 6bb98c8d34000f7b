/*
 * Shows the current set as cards, lets the player pick some and buys them as one product. SetState
 * drives the flow: INITIAL fills the cards, OnArrived has them dealt, and IDLE accepts input. A
 * purchase goes through PURCHASING, then SHUFFLE for the next set, whose cards are dealt once the
 * popup and the reward overlay have ended. With no purchase left, the screen fades out to home
 * instead. m_shownSale and m_shownSet remember which set the cards came from, and pricing and
 * purchase use that set rather than the current one.
 */
#include "features/sales/offers/mixandmatch/MixAndMatchSaleScreen.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/overlays/RewardOverlay.h"
#include "economy/rewards/ClaimedRewards.h"
#include "engine/graphics/Text.h"
#include "features/events/common/Countdown.h"
#include "features/sales/offers/mixandmatch/MixAndMatchSaleCard.h"
#include "features/sales/offers/mixandmatch/MixAndMatchSaleManger.h"
#include "profile/Profile.h"
#include "store/purchases/PurchaseHelper.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

MixAndMatchSaleManger& Sale()
{
    return MixAndMatchSaleManger::instance();
}

std::string CardName(int index)
{
    // Index 0 gives "SaleCard01"; the fixed zero suits one-digit numbers, so up to index 8.
    return fmt::format("SaleCard0{}", index + 1);
}

} // namespace

void MixAndMatchSaleScreen::OnInit()
{
    // Buttons hold a "Content" of their own: the overlay's is the screen's child of that name.
    const auto& children = object().children();
    const auto content = std::ranges::find(children, std::string_view("Content"), &Object::name);
    m_content = content == children.end() ? Bind("Content") : Ref<Object>(*content);
    m_rewardOverlayGenericGift = RewardOverlay::Create(*m_content, RewardOverlay::GENERIC);
    m_countdown = Bind<Countdown>("TimerText");
    m_buyButton = Bind("BuyButton");
    m_buyButtonDisabled = Bind("BuyButtonDisabled");
    m_priceText = Bind<Text>("BuyButton/PriceText");
    m_chooseTextContainer = Bind<Text>("ChooseTextContainer");
    m_availableTextContainer = Bind<Text>("AvailableTextContainer");
}

void MixAndMatchSaleScreen::OnShow(const Params& params)
{
    m_isFromMapIcon = params.Get<bool>("isFromMapIcon");
    ReportShown();
    m_canPurchase = false;
    m_countdown->Follow([] { return std::optional(Sale().timeRemaining()); });
    for (int index = 0; index < static_cast<int>(m_mixAndMatchSaleCards.size()); ++index)
        m_mixAndMatchSaleCards[index] = Bind<MixAndMatchSaleCard>(CardName(index));
    // Each card's deal sets off the next one's.
    for (size_t index = 0; index + 1 < m_mixAndMatchSaleCards.size(); ++index) {
        MixAndMatchSaleCard& next = *m_mixAndMatchSaleCards[index + 1];
        m_mixAndMatchSaleCards[index]->SetShuffleCallbacks({&next, [&next] { next.PlayInAnimation(); }});
    }
    // The last card has no follower, so an empty callback ends the chain.
    m_mixAndMatchSaleCards.back()->SetShuffleCallbacks({});
    FadingScreen::OnShow(params);
    SetState(State::INITIAL);
}

void MixAndMatchSaleScreen::ReportShown()
{
    Json parameters = Json::Object({{"uiType", "screen"}, {"uiName", name()}, {"uiLocation", "mainScreen"}});
    ProfileMixAndMatchSale& saved = Profile::instance().mixAndMatch();
    // Each window's sets are reported once, with its first showing.
    if (!saved.alreadySentSaleSet) {
        parameters.Set("saleSet", Sale().getAllSaleSetsJson().Dump());
        saved.alreadySentSaleSet = true;
        Profile::Save();
    }
    AnalyticsManager::ReportEvent("uiInteraction", parameters);
}

void MixAndMatchSaleScreen::SetState(State state)
{
    m_state = state;
    switch (state) {
    case State::INITIAL:
        FeedbackManager::instance().ClearFeedbackList();
        InitCardsWithCurrentSet();
        Refresh(false);
        break;
    case State::SHUFFLE:
        // Puts the next set's cards on their hidden first frame; they are dealt when
        // OnRewardOverlayEnded enters IN_ANIMATION.
        InitCardsWithCurrentSet();
        Refresh(false);
        break;
    case State::IN_ANIMATION:
        if (m_mixAndMatchSaleCards.front()->isActive())
            m_mixAndMatchSaleCards.front()->PlayInAnimation();
        // The others follow by their chained deals, while the player may already pick.
        SetState(State::IDLE);
        break;
    case State::FADING_OUT: FadeOutHome(); break;
    case State::FADING_IN:
    case State::IDLE:
    case State::PURCHASING: break;
    }
}

// The exit at the end of the sale goes through the usual button handling, so an ad or the busy
// overlay delays it and the next frame tries again. A running purchase is not interrupted, as
// input is off outside IDLE.
void MixAndMatchSaleScreen::Update()
{
    FadingScreen::Update();
    // A sale that ends under the screen leads home.
    if (IsInputEnabled() && m_countdown->hasRunOut())
        OnButtonClicked("CloseButton");
}

void MixAndMatchSaleScreen::OnArrived()
{
    BecomeIdle();
    SetState(State::IN_ANIMATION);
}

// Input needs both this screen in IDLE and the base class's own consent.
bool MixAndMatchSaleScreen::IsInputEnabled() const
{
    return m_state == State::IDLE && FadingScreen::IsInputEnabled();
}

void MixAndMatchSaleScreen::OnButtonClicked(const std::string& name)
{
    if (!IsInputEnabled() || AdvertisingManager::instance().fullScreenAdShowing() || BusyOverlay::instance().showing()
        || m_state != State::IDLE)
        return;
    if (name == "BuyButton")
        TryPurchase();
    else if (name == "CloseButton")
        SetState(State::FADING_OUT);
    for (int index = 0; index < static_cast<int>(m_mixAndMatchSaleCards.size()); ++index) {
        if (name == CardName(index))
            CardClicked(index);
    }
}

void MixAndMatchSaleScreen::OnLanguageChanged(const std::string& /*languageID*/)
{
    if (m_initialized && isActive())
        Refresh(false);
}

void MixAndMatchSaleScreen::InitCardsWithCurrentSet()
{
    // Remembered so that isShownSetSelling can tell whether the sale has moved on since these
    // cards were shown.
    m_shownSale = Sale().startDateID();
    m_shownSet = Sale().numOfPurchased();
    const std::vector<MixAndMatchSetItem>* set = Sale().currentSet();
    for (size_t index = 0; index < m_mixAndMatchSaleCards.size(); ++index) {
        // A set of fewer cards than places leaves the rest out.
        const bool hasCard = set && index < set->size();
        m_mixAndMatchSaleCards[index]->setActive(hasCard);
        if (hasCard)
            m_mixAndMatchSaleCards[index]->Init(Reward((*set)[index].type, (*set)[index].amount));
    }
}

std::vector<int> MixAndMatchSaleScreen::GetSelectedIdx() const
{
    std::vector<int> selected;
    for (int index = 0; index < static_cast<int>(m_mixAndMatchSaleCards.size()); ++index) {
        // Inactive cards are left out: InitCardsWithCurrentSet does not Init them, so they may
        // still hold a pick from an earlier set.
        if (m_mixAndMatchSaleCards[index]->isActive() && m_mixAndMatchSaleCards[index]->selected())
            selected.push_back(index);
    }
    return selected;
}

void MixAndMatchSaleScreen::CardClicked(int cardIdx)
{
    m_mixAndMatchSaleCards[static_cast<size_t>(cardIdx)]->Clicked();
    Refresh(true);
}

void MixAndMatchSaleScreen::Refresh(bool withSounds)
{
    const int picked = static_cast<int>(GetSelectedIdx().size());
    const int least = Sale().minimumItemForPurchase();
    const bool isEnough = picked >= least;
    m_buyButton->setActive(isEnough);
    m_buyButtonDisabled->setActive(!isEnough);
    // The sound plays when the pick crosses the minimum, not on each click: with a minimum of 3,
    // the third card plays the active sound, the fourth none, and dropping back to two plays the
    // other.
    if (isEnough != m_canPurchase) {
        m_canPurchase = isEnough;
        if (withSounds)
            SoundEffectManager::Play(isEnough ? "MixSaleButtonActive" : "MixSaleButtonUnactive");
    }
    const int perWindow = Sale().numOfPurchasesPerSale();
    m_availableTextContainer->setText(
        StringManager::FormatString("mixAndMatchSalePurchasesLeft", perWindow - Sale().numOfPurchased(), perWindow));
    // With 2 of 3 picked, the text asks for 1 more. Returning here leaves m_selectedIdx at the
    // last pick that was large enough; the buy button is inactive meanwhile.
    if (!isEnough) {
        m_chooseTextContainer->setText(StringManager::FormatString("mixAndMatchSalePickMoreItems", least - picked));
        return;
    }
    m_selectedIdx = GetSelectedIdx();
    // An empty price means the store has no product for this pick, and TryPurchase then refuses
    // it.
    m_priceText->setText(Sale().GetPriceStringForCards(m_shownSet, m_selectedIdx));
    m_chooseTextContainer->setText(
        StringManager::FormatString("mixAndMatchSalePickMax", MixAndMatchSaleManger::NUM_OF_ITEMS_IN_SET));
}

bool MixAndMatchSaleScreen::isShownSetSelling() const
{
    // The id catches a new window, and the count a purchase recorded since the cards were shown.
    // If set 0 is on screen and the count has become 1, canPurchase may still hold, but set 1 is
    // now on offer, so the shown cards are not sold.
    return Sale().status() == MixAndMatchSaleStatus::ACTIVE && Sale().canPurchase()
        && Sale().startDateID() == m_shownSale && Sale().numOfPurchased() == m_shownSet;
}

void MixAndMatchSaleScreen::TryPurchase()
{
    const std::string productId = Sale().GetProductIdForCards(m_shownSet, m_selectedIdx);
    // A screen left open past its window, or a pick that no product prices, buys nothing.
    if (!isShownSetSelling() || m_selectedIdx.empty()
        || Sale().GetPriceStringForCards(m_shownSet, m_selectedIdx).empty())
        return;
    // Leaving IDLE turns input off, so a second tap cannot start another purchase.
    SetState(State::PURCHASING);
    // Kept from before the purchase, since the sale may have moved to another set by the time the
    // overlay shows these rewards.
    m_lastPurchaseRewards = Sale().GetRewardsForSelected(m_shownSet, m_selectedIdx);
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiLocation", name()}, {"uiName", productId}}));
    Json analytics = Json::Object();
    analytics.Set("saleId", Sale().startDateID());
    analytics.Set("saleName", std::string(MixAndMatchSaleManger::SALE_NAME));
    analytics.Set("saleTimeLeft", Sale().timeRemaining().totalMinutes());
    analytics.Set("saleSet", Sale().getSaleItemsJson(m_shownSet, nullptr).Dump());
    analytics.Set("saleContent", Sale().getSaleItemsJson(m_shownSet, &m_selectedIdx).Dump());
    // m_shownSet counts from 0 and the report from 1, so the first purchase of a window is 1.
    analytics.Set("saleNum", m_shownSet + 1);
    analytics.Set("productsReceived", ClaimedRewards(m_lastPurchaseRewards).AsEngineAnalytics());
    analytics.Set("transactionSource", m_isFromMapIcon ? "mapIcon" : "mainScreen");
    // The store pays the picked cards with the product; this screen grants nothing itself.
    PurchaseHelper::Start(productId, Json::Object({{"analytics", analytics}}),
        {this, [this](bool success, const StoreProduct&, const PurchaseContext&) { OnPurchaseComplete(success); }},
        Sale().PayoutsForSelected(m_shownSet, m_selectedIdx));
}

void MixAndMatchSaleScreen::OnPurchaseComplete(bool success)
{
    if (!success) {
        // A failed purchase returns to IDLE with the pick still in place, so the player can try
        // again.
        SetState(State::IDLE);
        return;
    }
    Sale().RefreshStatus();
    PopupManager::instance().Show(
        "purchaseFeedback", {this, [this](bool, const Params&) { OnPurchaseSuccessPopupClosed(); }});
    // The next set is laid out while the popup is up. With none left the state stays PURCHASING,
    // so input remains off until OnRewardOverlayEnded fades the screen out.
    if (Sale().canPurchase())
        SetState(State::SHUFFLE);
}

void MixAndMatchSaleScreen::OnPurchaseSuccessPopupClosed()
{
    // The rewards come from the list TryPurchase kept, as the cards on screen may already belong
    // to the next set.
    m_rewardOverlayGenericGift->Animate(m_lastPurchaseRewards,
        {.rewardName = std::string(MixAndMatchSaleManger::SALE_NAME),
            .endCallback = {this, [this](const std::string&) { OnRewardOverlayEnded(); }},
            .titleText = StringManager::GetString("mixSale"),
            .onlyVisual = true});
}

void MixAndMatchSaleScreen::OnRewardOverlayEnded()
{
    // With a purchase left, the cards laid out by SHUFFLE are dealt now; otherwise the screen
    // leaves for home.
    if (Sale().canPurchase()) {
        m_lastPurchaseRewards.clear();
        SetState(State::IN_ANIMATION);
    } else {
        SetState(State::FADING_OUT);
    }
}

} // namespace rummage
