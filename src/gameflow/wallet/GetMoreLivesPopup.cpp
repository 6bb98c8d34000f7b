/*
 * Offers several ways to more lives and closes once one has worked. OnShow sets the buttons up for
 * a new opener, OnUpdate keeps the timer current and notices full lives, and OnButtonClicked sends
 * each press to the method for its offer. The frame doubles as a flag: it is off while a video
 * runs, and closing by update, the back key and presses then wait. What showing does to the main
 * screen's coin counter, hiding undoes.
 */
#include "gameflow/wallet/GetMoreLivesPopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/TimeUtils.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "config/Config.h"
#include "economy/counters/CoinCounter.h"
#include "economy/counters/IWalletScreen.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/lives/LivesManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/graphics/Text.h"
#include "gameflow/CoinSpending.h"
#include "gameflow/wallet/LivesOfferHooks.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/economy/ProfileLives.h"
#include "store/StoreManager.h"
#include "store/page/StorePopup.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

#include <algorithm>

namespace rummage {
namespace {

// Without a configured price the cost is 0, and Refill then charges nothing.
int RefillCost()
{
    return Config::instance().GetValue("lives.refillCoinsCost", 0);
}

// A count above the cap is full too: with a cap of 5, both 5 and 6 lives pass.
bool AreLivesFull()
{
    return Profile::instance().lives().count >= LivesManager::instance().maxLivesRechargeCap();
}

/// Null while another screen is showing.
IWalletScreen* CurrentMainScreen()
{
    const bool isCurrent = ScreenManager::instance().currentScreenName() == "mainScreen";
    return isCurrent ? LivesCoinsCounterBridge::mainScreen() : nullptr;
}

} // namespace

void GetMoreLivesPopup::Show(const ClosedCallback& callback, const Params& params, bool immediate)
{
    // A new showing answers only its own opener; one back from under another popup answers the one before.
    if (!params.empty() && !isReturning())
        m_callback = callback;
    Popup::Show(callback, params, immediate);
}

void GetMoreLivesPopup::OnInit()
{
    m_frame = Bind("Frame");
    m_coinCounter = Bind<CoinCounter>("CoinCounter");
    m_coinCounter->SetMainActionCallback({this, &GetMoreLivesPopup::ShowStorePopup});
}

void GetMoreLivesPopup::OnShow(const Params& params)
{
    // A video switches the frame off, and a popup shown with it off would ignore its buttons and
    // the back key.
    m_frame->setActive(true);
    BringCoinCounterToFront();
    // On a return from under another popup, the flag and the buttons stay as the opener's showing
    // left them; only the counter and the timer are set anew.
    if (!params.empty() && !isReturning()) {
        m_fromLevel = params.Get("from_level", false);
        RefreshButtons();
    }
    RefreshLivesTimer();
}

void GetMoreLivesPopup::BringCoinCounterToFront()
{
    // One counter at most is used. With the setting off there is none; with it on, the main
    // screen's is borrowed if it can be had, and the popup's own stands in otherwise, as inside a
    // level.
    const bool showsBalance = Config::instance().GetValue("store.showCoinsBalanceEverywhere", false);
    const IWalletScreen* mainScreen = showsBalance ? CurrentMainScreen() : nullptr;
    m_borrowedCounter = mainScreen ? mainScreen->coinCounter() : nullptr;
    m_coinCounter->setActive(showsBalance && !m_borrowedCounter);
    if (m_borrowedCounter) {
        m_borrowedCounter->BringToFront(true, &object());
        m_borrowedCounter->SetCustomActionCallback({this, &GetMoreLivesPopup::ShowStorePopup});
    }
}

void GetMoreLivesPopup::OnHide()
{
    // The exchange empties the member before the counter is given back, so a second call finds
    // nothing to undo.
    if (const Ref<CoinCounter> counter = std::exchange(m_borrowedCounter, {})) {
        counter->BringToFront(false);
        // Otherwise the main screen's counter would go on calling this popup after it has gone.
        counter->SetCustomActionCallback({});
    }
}

// Stored lives take precedence over asking mates, and over the video unless showOnlyRV is set. For
// example, with an empty bank, videos offered and showOnlyRV off, the refill and video buttons
// show, and the ask button stays hidden even if there are mates to ask.
void GetMoreLivesPopup::RefreshButtons()
{
    const Config& config = Config::instance();
    const bool showOnlyRV = config.GetValue("ads.rewardedVideo.showOnlyRV", false);
    const bool rvOffered = config.GetValue("ads.rewardedVideo.isRewardedGetMoreLivesEnabled", false)
        && AdvertisingManager::HasReachedLevel("ads.rewardedVideo.moreLivesMinimumLevel");
    // Only reports that no video is ready. The video button's visibility below does not depend on
    // it.
    if (rvOffered && !AdvertisingManager::instance().CanShowRewardedVideo())
        AnalyticsManager::ReportEvent("adVideoFailed", Json::Object({{"videoLocation", "getMoreLives"}}));

    const LivesManager& lives = LivesManager::instance();
    const int bank = lives.livesBankBalance();
    const std::optional<LivesFromMates> mates = LivesOfferHooks::mates();
    const bool canAsk = mates && (mates->isUnlocked || mates->hasMates);
    Bind("RefillLivesButton")->setActive(!showOnlyRV);
    Bind("LivesRvButton")->setActive(showOnlyRV || (rvOffered && bank < 1));
    Bind("FreeLivesButton")->setActive(bank >= 1);
    Bind("AskForLivesButton")->setActive(bank < 1 && canAsk && (showOnlyRV || !rvOffered));
    Bind("ReachLevelContainer")->setActive(bank < 1 && mates && !canAsk);
    // Shows no more than the cap: a bank of 12 with a cap of 5 reads 5.
    Bind<Text>("FreeLivesButton/BankAmount/Label")
        ->setText(std::to_string(std::min(bank, lives.maxLivesRechargeCap())));
    Bind<Text>("RefillLivesButton/Label")
        ->setText(StringManager::FormatString("getMoreLivesPopupRefill", RefillCost()));
    // Below the level of mates, the popup tells when they come instead of offering a sale.
    if (mates && Profile::instance().progress().savedLevel + 1 < mates->unlockLevel) {
        // The 1 added to savedLevel matches unlockLevel, which counts from 1. With unlockLevel 20,
        // a savedLevel of 18 makes level 19 and ends here, while 19 makes level 20 and goes on to
        // the sale.
        Bind("ReachLevelContainer")->setActive(true);
        Bind<Text>("ReachText")->setText(StringManager::FormatString("liveBankReachLevel", mates->unlockLevel));
        Bind("UnlimitedLivesContainer")->setActive(false);
        return;
    }
    Bind("ReachLevelContainer")->setActive(false);
    RefreshUnlimitedLivesOffer();
}

void GetMoreLivesPopup::RefreshUnlimitedLivesOffer()
{
    const std::optional<UnlimitedLivesOffer> offer = LivesOfferHooks::unlimitedLives.First();
    // An offer that answers but has nothing to show still hides the container, and no later sale
    // is tried in its place.
    const bool isShown = offer && offer->isShown();
    Bind("UnlimitedLivesContainer")->setActive(isShown);
    if (!isShown)
        return;
    // A sale that opens its own window brings its own text, as there may be no product whose price
    // could be shown.
    Bind<Text>("BuyButton/Label")
        ->setText(offer->open ? offer->buyText : StoreManager::GetFormattedPriceString(offer->productId));
    WriteOfferDuration(*offer);
}

void GetMoreLivesPopup::WriteOfferDuration(const UnlimitedLivesOffer& offer)
{
    Bind<Text>("DurationText")
        ->setText(offer.durationText ? offer.durationText() : TimeUtils::NormalizedUnlimitedTime(offer.minutes));
}

void GetMoreLivesPopup::RefreshLivesTimer()
{
    const int count = Profile::instance().lives().count;
    Bind<Text>("LivesAmountText")->setText(std::to_string(count));
    Bind<Text>("TimerText/Label")
        ->setText(AreLivesFull() ? StringManager::GetString("livesCounterFullText")
                                 : TimeUtils::FormatTimeSpanMedium(LivesManager::instance().timeToNextRecharge()));
}

void GetMoreLivesPopup::OnUpdate()
{
    RefreshLivesTimer();
    if (Bind("UnlimitedLivesContainer")->isActive()) {
        // Only a text that the sale supplies can change from frame to frame. One made from minutes
        // stays as RefreshUnlimitedLivesOffer wrote it.
        if (const std::optional<UnlimitedLivesOffer> offer = LivesOfferHooks::unlimitedLives.First();
            offer && offer->durationText)
            WriteOfferDuration(*offer);
    }
    // Asking keeps a video loading for the button.
    if (Bind("LivesRvButton")->isActive())
        AdvertisingManager::instance().CanShowRewardedVideo();
    // A video or a purchase that is under way closes the popup itself.
    if (!m_frame->isActive() || PurchaseLoadingOverlay::showing())
        return;
    // Lives can fill up while the popup is open. It then closes as not canceled, and the back key
    // is looked at only while lives are still short.
    if (AreLivesFull())
        Close(false);
    else
        ClickOnBackKey();
}

void GetMoreLivesPopup::OnButtonClicked(const std::string& name)
{
    // Keeps a second offer from starting while a video or a purchase is under way.
    if (!m_frame->isActive() || PurchaseLoadingOverlay::showing())
        return;
    if (name == "RefillLivesButton")
        Refill();
    else if (name == "FreeLivesButton")
        UseVoucher();
    else if (name == "LivesRvButton")
        ShowRewardedVideo();
    else if (name == "BuyButton")
        BuyUnlimitedLives();
    else if (name == "AskForLivesButton")
        AskMates();
    else if (name == "CloseButton")
        Close(true);
}

void GetMoreLivesPopup::Refill()
{
    // Nothing is charged if the lives have filled up before the press.
    if (AreLivesFull())
        return Close(false);
    Profile& profile = Profile::instance();
    const int cost = RefillCost();
    if (profile.player().coins < cost)
        return ShowStorePopup();

    const int cap = LivesManager::instance().maxLivesRechargeCap();
    // Taken before the count is overwritten, for the report below. With a cap of 5 and 2 lives
    // left it is 3; the price is the same however many are missing.
    const int received = cap - profile.lives().count;
    profile.player().coins -= cost;
    profile.lives().count = cap;
    // One save after both changes, so the coins are not stored as spent without the lives they
    // paid for.
    Profile::Save();
    AnalyticsManager::ReportCoinsSpent(cost, "lives", "lives", received, GetSpendingParameters("lives"));
    Close(false);
}

// Does two different things. Outside a level the mates' feature takes over, and the popup closes
// only if that led somewhere; inside a level the stored vouchers are spent on the spot.
void GetMoreLivesPopup::AskMates()
{
    if (!m_fromLevel) {
        const std::optional<LivesFromMates> mates = LivesOfferHooks::mates();
        if (mates && mates->ask && mates->ask())
            Close(true);
        return;
    }
    LivesManager& lives = LivesManager::instance();
    bool used = false;
    // Stops at full lives, which leaves the remaining vouchers for later. The loop ends only
    // because consuming the first voucher shortens the list or raises the count.
    while (!Profile::instance().lives().vouchers.empty() && !AreLivesFull()) {
        lives.ConsumeVoucher(0);
        used = true;
    }
    if (used)
        return Close(false);
    // Nothing stored: the way to mates comes in again, to be seen.
    const Ref<Object> join = Bind("JoinMatesContainer");
    join->setActive(false);
    join->setActive(true);
}

void GetMoreLivesPopup::UseVoucher()
{
    // A voucher would be wasted on a player with full or unlimited lives.
    if (LivesManager::instance().hasUnlimitedLives() || AreLivesFull())
        return;
    LivesManager::instance().ConsumeVoucher(0);
    // The bank has changed, so its amount and the buttons that depend on it are set again. If the
    // lives are now full, OnUpdate closes the popup.
    RefreshButtons();
}

void GetMoreLivesPopup::ShowRewardedVideo()
{
    AdvertisingManager::instance().OfferVideo("getMoreLives", {this, &GetMoreLivesPopup::OnRewardedVideoEnded},
        {.onStart = {this, [this] { m_frame->setActive(false); }}, .exemptsBrazil = false});
}

void GetMoreLivesPopup::OnRewardedVideoEnded(bool completed)
{
    // Comes before the check, so that the popup can be used again after a video that was broken
    // off.
    m_frame->setActive(true);
    if (!completed)
        return;
    RewardManager::instance().Claim({Reward(Reward::Type::REFILL_LIFE, 1)}, "getMoreLivesVideo");
    // The reward is claimed even if the popup has been closed in the meantime; only the closing
    // depends on it.
    if (isActive())
        Close(false);
}

void GetMoreLivesPopup::ShowStorePopup()
{
    // Can be zero or less, since the coin counter leads here too: a cost of 900 with 1000 coins
    // gives -100.
    const int coinsNeeded = RefillCost() - Profile::instance().player().coins;
    StorePopup::Open(
        {this, &GetMoreLivesPopup::OnStorePopupClosed}, {.coinsNeeded = coinsNeeded, .uiLocation = name()});
}

void GetMoreLivesPopup::OnStorePopupClosed()
{
    IWalletScreen* mainScreen = CurrentMainScreen();
    // From a level, or away from the main screen, the popup simply stays open, and the player can
    // press refill again.
    if (m_fromLevel || !mainScreen || !isActive())
        return;
    // Steps aside while what was bought flies to the wallet.
    PopupManager::instance().Back();
    // The callback is copied, so the reopened popup answers the same opener even if m_callback
    // changes before the feedback ends.
    const auto reopen = [this, callback = m_callback] {
        // Checked when the feedback is over, as the player may have left the main screen or the
        // popup may be open again by then.
        if (CurrentMainScreen() && !isActive())
            PopupManager::instance().Show("getMoreLives", callback, {{"from_level", false}});
    };
    mainScreen->TryToForceFeedbackSequence({this, reopen});
}

void GetMoreLivesPopup::BuyUnlimitedLives()
{
    const std::optional<UnlimitedLivesOffer> offer = LivesOfferHooks::unlimitedLives.First();
    // The offer is asked for afresh, because the sale may have ended since the button was drawn.
    // The container is then redrawn and nothing is bought.
    if (!offer || !offer->isShown())
        return RefreshUnlimitedLivesOffer();
    if (offer->open)
        return offer->open();
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiLocation", name()}, {"uiName", offer->productId}}));

    // The source is added to a copy for this purchase; the offer itself is const.
    PurchaseContext context = offer->context;
    Json analytics = context["analytics"];
    context.Set("analytics", analytics.Set("transactionSource", ScreenManager::instance().currentScreenName()));
    const auto onComplete = [this](bool success) {
        if (!success)
            return;
        // The popup may be gone when the store answers. The feedback on the main screen is tried
        // either way.
        if (isActive())
            Close(false);
        if (IWalletScreen* mainScreen = CurrentMainScreen())
            mainScreen->TryToForceFeedbackSequence();
    };
    PurchaseHelper::Start(offer->productId, std::move(context), {this, onComplete});
}

} // namespace rummage
