/*
 * Runs a revive offer from its showing to one of two answers: canceled, or a revive with its type
 * and rewards. BeginOffer sets the level, the price step and the start time that the other methods
 * read. Coins, a video or a sale end in CloseWithRevive, while GiveUp ends in a canceled close.
 * The buttons pass through acceptsInput, and the flag that blocks them during an ad also hides the
 * offer.
 */
#include "gameflow/revive/ReviveOfferPopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/widgets/gestures/PressAndHoldDetector.h"
#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "economy/counters/CoinCounter.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "gameflow/CoinSpending.h"
#include "gameflow/hud/BadgeVariants.h"
#include "gameflow/lostitems/LostItemsPanel.h"
#include "gameflow/revive/ReviveHooks.h"
#include "level/Level.h"
#include "level/stats/LevelStats.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/economy/ProfileAdvertisement.h"
#include "store/page/StorePopup.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr int LAST_ITERATION = 2;

bool IsOn(std::string_view key)
{
    return Config::instance().GetValue(key, false);
}

bool HasReachedVideoLevel()
{
    return AdvertisingManager::HasReachedLevel("game.revive.rewardedVideoMinimumLevel");
}

bool HasVideosLeft()
{
    const ProfileAdvertisement& counters = Profile::instance().advertisement();
    return counters.GetRVOotCounterPerDay() >= 1 && counters.ootRVCounterLeftPerLevel > 0;
}

Json TransactionItem(const char* type, const char* name, int amount)
{
    return Json::Object({{"item", Json::Object({{"itemType", type}, {"itemName", name}, {"itemAmount", amount}})}});
}

} // namespace

void ReviveOfferPopup::OnInit()
{
    m_offer = Bind("Offer");
    m_lostItemsPanel = Bind<LostItemsPanel>("LostItemsPanel");
    m_background = Bind<PressAndHoldDetector>("Background");
    // With the setting off this passes false, which SeeBoard drops as no change. The press itself
    // still holds back the buttons, through isPressed in acceptsInput.
    m_background->OnPressHoldStarted.Subscribe(this, [this] { SeeBoard(IsOn("game.holdToSeeTheBoard")); });
    m_background->OnPressEnded.Subscribe(this, [this] { SeeBoard(false); });
    Bind<CoinCounter>("CoinCounter")->SetMainActionCallback({this, &ReviveOfferPopup::ShowStorePopup});
}

const Level& ReviveOfferPopup::level() const
{
    return *m_level;
}

void ReviveOfferPopup::OnShow(const Params& params)
{
    // Done on a return too, so a player who had reached the confirmation is asked again before
    // losing anything.
    ShowConfirmation(false);
    // Back from under another popup, the offer goes on where it was.
    const bool isNewOffer = !params.empty() && !isReturning();
    if (isNewOffer)
        BeginOffer(params);
    // ShowRewards may call level(), which dereferences the level unchecked.
    if (!m_level)
        return;
    ShowRewards(isNewOffer);
    if (m_salesWrapper)
        m_salesWrapper->OnStoreShow();
}

void ReviveOfferPopup::BeginOffer(const Params& params)
{
    m_level = Level::current();
    // A count of 5 becomes 2, so the third offer and the ones after it ask for the same price and
    // reward step; a negative count becomes 0.
    m_reviveIteration = std::clamp(params.Get("revivesCount", 0), 0, LAST_ITERATION);
    m_shownAt = Time::unscaledTime();
    // GiveUp closes with the block still on, so an offer shown again has to lift it here.
    setBlockedByAd(false);

    DressFrameForBadge(*this, params.Get("levelBadge", LevelBadge::NONE));
    Bind("LightningReward")->setActive(m_reviveIteration > 0);
    Bind<Text>("LightningText")->setText(Format("x{0}", m_level->GetLightningReward(m_reviveIteration)));
    Bind<Text>("BuyButton/Label")
        ->setText(Format(R"({1} <sprite="Coin">{0})", m_level->GetPrice(m_reviveIteration),
            StringManager::GetString(m_kind.buyText)));
    // Decided before UpdateRVButton runs, which does nothing while this panel is off. It is not
    // looked at again during the offer, so the panel stays or is missing until the next one.
    Bind("RewardedVideoPanel")->setActive(IsRewardedVideoEnabled());
    Bind("CoinCounter")->setActive(IsOn("store.showCoinsBalanceEverywhere"));

    m_lostItemsPanel->OnShow(params.Get("pearlsCollected", 0), params.Get("coinsCollected", 0));
    UpdateRVButton(true);
    UpdateSales();
}

void ReviveOfferPopup::ShowConfirmation(bool show)
{
    m_tryToQuitOnce = show;
    Bind<Text>("Title")->setText(StringManager::GetString(show ? m_kind.sureTitle : m_kind.title));
    Bind("SeeBoardTooltip")->setActive(!show && IsOn("game.holdToSeeTheBoard"));
    m_lostItemsPanel->setActive(show);
    Bind<Animator>("RewardsContainer")->Play(show ? "RewardsContainerSwitch" : "Rewards");
}

void ReviveOfferPopup::OnHide()
{
    // Ends a hold that is still going on, or the popups' background would stay hidden after this
    // one is gone.
    SeeBoard(false);
    if (m_salesWrapper)
        m_salesWrapper->OnStoreHide();
}

void ReviveOfferPopup::OnUpdate()
{
    if (m_holdToSeeTheBoardPressed)
        m_level->stats().holdBoardTotalTime += Time::unscaledDeltaTime();
    UpdateRVButton(false);
    if (m_salesWrapper)
        m_salesWrapper->Update();
    // The back key is left alone while an ad or a purchase covers the offer.
    if (!m_blockedByAd && !AdvertisingManager::instance().fullScreenAdShowing() && !PurchaseLoadingOverlay::showing())
        ClickOnBackKey();
}

bool ReviveOfferPopup::acceptsInput() const
{
    // A tap 0.2 seconds into a new offer is dropped, one after 0.35 seconds passes. A return from
    // another popup does not start the wait again, since only BeginOffer sets m_shownAt.
    return Time::unscaledTime() - m_shownAt >= IGNORE_INPUT_DURATION && !m_blockedByAd && !m_background->isPressed();
}

void ReviveOfferPopup::setBlockedByAd(bool blocked)
{
    m_blockedByAd = blocked;
    m_offer->setActive(!blocked);
}

void ReviveOfferPopup::OnButtonClicked(const std::string& name)
{
    if (!acceptsInput())
        return;
    if (name == "BuyButton")
        BuyWithCoins();
    else if (name == "RewardedVideoButton")
        ShowRewardedVideo();
    else if (name == "CloseButton")
        GiveUp();
}

void ReviveOfferPopup::CloseWithRevive(std::string reviveType, int time, Params result)
{
    // An offer of the other type answers without the key "time", rather than with a 0.
    if (type() == PopupType::TIME_UP)
        result.Set("time", time);
    Close(false, result.Set("reviveType", std::move(reviveType)));
}

// Coins

void ReviveOfferPopup::BuyWithCoins()
{
    Balance& coins = Profile::instance().player().coins;
    const int price = m_level->GetPrice(m_reviveIteration);
    // Too few coins lead to the store with nothing taken; exactly the price is enough.
    if (coins < price)
        return ShowStorePopup();
    // Charged and saved before the close, so the payment is on record when the revive is answered.
    coins -= price;
    Profile::Save();

    const int lightningCount = m_level->GetLightningReward(m_reviveIteration);
    ReportCoinsSpent(price, lightningCount);
    CloseWithRevive("Purchase", extraTimeReward(), {{"lightningCount", lightningCount}});
}

void ReviveOfferPopup::ReportCoinsSpent(int price, int lightningCount) const
{
    Json received = Json::Array({TransactionItem("revive", m_kind.name, 1)});
    // Without a lightning reward the list holds the revive alone, not an entry with amount 0.
    if (lightningCount > 0)
        received.Add(TransactionItem("revive", "lightning", lightningCount));
    const Json spending = GetSpendingParameters("powerUp");
    Json parameters = Json::Object({
        {"transactionName", spending["transactionName"]},
        {"transactionType", spending["transactionType"]},
        {"productsReceived", Json::Object({{"items", received}})},
        {"productsSpent", Json::Object({{"items", Json::Array({TransactionItem("currency", "coins", price)})}})},
    });
    parameters.SetAll(spending);
    // Removed and set again with the same value, which puts LTV after productName in the order of
    // insertion.
    parameters.Remove("LTV");
    parameters.Set("productName", "outOfUse").Set("LTV", spending["LTV"]);
    AnalyticsManager::ReportEvent("transaction", std::move(parameters));
}

// A price of 900 with 250 coins in hand asks the store for 650. The coin counter opens the store
// as well, even for a player who has enough, and then the number is zero or negative.
void ReviveOfferPopup::ShowStorePopup()
{
    // A price from remote configuration may lie anywhere in an int's range.
    const int coinsNeeded
        = ClampToInt(int64_t{m_level->GetPrice(m_reviveIteration)} - Profile::instance().player().coins);
    StorePopup::Open({this, &ReviveOfferPopup::UpdateSales}, {.coinsNeeded = coinsNeeded, .uiLocation = name()});
}

// The video

bool ReviveOfferPopup::isFarFromGoals() const
{
    // A share equal to the threshold is not far. Without the setting the threshold is 0, so
    // anything still missing counts as far.
    return m_level->goals().GetRemainingItemsPercent()
        > Config::instance().GetValue("game.revive.rewardedVideoGoalsRemainingThreshold", 0.f);
}

bool ReviveOfferPopup::IsRewardedVideoEnabled() const
{
    // Being far from the goals stands in for the required level, but nothing stands in for the
    // counters: both the day's and the level's must be above zero.
    return (HasReachedVideoLevel() || isFarFromGoals()) && HasVideosLeft();
}

void ReviveOfferPopup::UpdateRVButton(bool onShow)
{
    if (!Bind("RewardedVideoPanel")->isActive())
        return;
    const bool canShow = AdvertisingManager::instance().CanShowRewardedVideo();
    Bind("RewardedVideoButton")->setActive(canShow);
    Bind("RewardedVideoButtonDisabled")->setActive(!canShow);
    // Only the check at the start of an offer reports, as the others come with each update. A
    // player below the video level, who has the panel only for being far from the goals, is not
    // reported.
    if (onShow && !canShow && HasReachedVideoLevel())
        AnalyticsManager::ReportEvent("adVideoFailed", Json::Object({{"videoLocation", m_kind.name}}));
}

void ReviveOfferPopup::ShowRewardedVideo()
{
    // The block comes with the start of the video and not with the request, so the offer stays
    // usable until then.
    AdvertisingManager::instance().OfferVideo(m_kind.adName, {this, &ReviveOfferPopup::OnRewardedVideoEnded},
        {.onStart = {this, [this] { setBlockedByAd(true); }}});
}

void ReviveOfferPopup::OnRewardedVideoEnded(bool completed)
{
    // Lifted first, because a video that was not completed leads back to the offer. If the popup
    // is no longer active, even a completed one is neither counted nor answered.
    setBlockedByAd(false);
    if (!completed || !isActive())
        return;
    Profile::instance().advertisement().HandleWatchedRVOot();
    Profile::Save();
    CloseWithRevive("RewardedVideo", videoTimeReward());
}

// Giving up

void ReviveOfferPopup::GiveUp()
{
    // The first press only shows what would be lost, if there is anything. Later presses go to
    // TryPlayNext, and the offer is left once that answers false.
    if (!m_tryToQuitOnce && m_lostItemsPanel->itemsCount() > 0) {
        ShowConfirmation(true);
        return m_lostItemsPanel->Refresh();
    }
    if (m_lostItemsPanel->TryPlayNext())
        return;

    AdvertisingManager& ads = AdvertisingManager::instance();
    ads.OnLevelResult(false);
    // May run later, as the interstitial's callback, when the popup could already be closed; hence
    // the check.
    const auto leave = [this] {
        if (isActive())
            Close(true);
    };
    // Blocked before the ad is tried, so that no button can buy or give up a second time while
    // leaving is pending.
    setBlockedByAd(true);
    if (!IsOn("ads.interstitials.showAfterDefeat") || !ads.TryShowInterstitial("levelFailed", {this, leave}))
        leave();
}

// Sales

void ReviveOfferPopup::UpdateSales()
{
    // Built once and then only refreshed. The hook may give no carousel, which is why each use of
    // the wrapper checks for null.
    if (!m_salesWrapper)
        m_salesWrapper = ReviveHooks::carousel(*Bind("Sales"), *this);
    if (m_salesWrapper)
        m_salesWrapper->Refresh(false);
}

// Holding to see the board

void ReviveOfferPopup::SeeBoard(bool held)
{
    // A call that changes nothing stops here, so one hold is counted once and OnHide plays no
    // animation unless the board was being held.
    if (std::exchange(m_holdToSeeTheBoardPressed, held) == held)
        return;
    if (held)
        ++m_level->stats().holdBoardCount;
    PopupManager::instance().setHideBackground(held);
    m_offer->Get<Animator>()->Play(held ? "SeeBoard" : "SeeOffer");
}

} // namespace rummage
