/*
 * Offers a player who is short of coins one coin pack or a rewarded video. Showing fills in both
 * offers; later the pack's button is redrawn when the store's products arrive, and the video's in
 * every update. A purchase goes on to a feedback popup before this one closes, while a finished
 * video is paid out here.
 */
#include "gameflow/wallet/NotEnoughCoinsPopup.h"

#include "ads/AdvertisingManager.h"
#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "engine/graphics/Text.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

namespace rummage {
namespace {

int VideoReward()
{
    return Config::instance().GetValue("game.notEnoughCoinsVideoReward", 0);
}

} // namespace

void NotEnoughCoinsPopup::OnInit()
{
    m_frame = Bind("Frame");
    // Products can become ready while the popup is open, and the price and the enabled button then
    // appear without a new showing.
    StoreManager::OnProductsInitialized.Subscribe(this, &NotEnoughCoinsPopup::RefreshBuyButton);
}

void NotEnoughCoinsPopup::OnShow(const Params&)
{
    // A video switches the frame off and its end does not switch it on again, so each showing has
    // to.
    m_frame->setActive(true);
    Bind<Text>("VideoOffer/Count")->setText(std::to_string(VideoReward()));
    RefreshBuyButton();
    RefreshVideoButton();
}

void NotEnoughCoinsPopup::RefreshBuyButton()
{
    // If the store has no coin value for the pack, the count keeps its previous text.
    if (const auto* coins = StoreManager::idsToCoinsValue(); coins && coins->contains(PRODUCT_ID))
        Bind<Text>("PackOffer/Count")->setText(std::to_string(coins->at(PRODUCT_ID)));
    const bool canPurchase = StoreManager::CanPurchase(PRODUCT_ID);
    Bind("BuyButton")->setActive(canPurchase);
    Bind("BuyButtonDisabled")->setActive(!canPurchase);
    if (canPurchase)
        Bind<Text>("BuyButton/Label")->setText(StoreManager::GetFormattedPriceString(PRODUCT_ID));
}

void NotEnoughCoinsPopup::RefreshVideoButton()
{
    const bool canShow = AdvertisingManager::instance().CanShowRewardedVideo();
    Bind("RewardedVideoButton")->setActive(canShow);
    Bind("RewardedVideoButtonDisabled")->setActive(!canShow);
}

void NotEnoughCoinsPopup::OnUpdate()
{
    // A video can become available or run out while the popup is open.
    RefreshVideoButton();
    if (m_frame->isActive() && !PurchaseLoadingOverlay::showing())
        ClickOnBackKey("DeclineButton");
}

void NotEnoughCoinsPopup::OnButtonClicked(const std::string& name)
{
    if (name == "RewardedVideoButton") {
        AdvertisingManager::instance().OfferVideo("notEnoughCoins", {this, &NotEnoughCoinsPopup::OnRewardedVideoEnded},
            {.onStart = {this, [this] { m_frame->setActive(false); }}});
    } else if (name == "BuyButton") {
        PurchaseHelper::Start(PRODUCT_ID, {}, {this, &NotEnoughCoinsPopup::OnPurchaseComplete});
    } else if (name == "DeclineButton") {
        Close(true);
    }
}

void NotEnoughCoinsPopup::OnPurchaseComplete(bool success)
{
    // A failed purchase leaves the popup open for another try. After a successful one it closes
    // only when the feedback popup does.
    if (success)
        PopupManager::instance().Show("purchaseFeedback", {this, [this] { Close(true); }}, {{"productId", PRODUCT_ID}});
}

void NotEnoughCoinsPopup::OnRewardedVideoEnded(bool completed)
{
    if (completed) {
        Profile::instance().player().coins += VideoReward();
        Profile::Save();
    }
    // A frame that is still on means that no video started. If one could still be shown, the popup
    // stays open; if none can, it closes as canceled.
    const bool wasConsentDeclined = m_frame->isActive() && AdvertisingManager::instance().CanShowRewardedVideo();
    if (isActive() && !wasConsentDeclined)
        Close(!completed);
}

} // namespace rummage
