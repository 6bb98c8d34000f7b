/*
 * Sends the player to the web shop in a browser and collects what they got there. Regaining focus
 * asks the server for transactions, OnTransactions queues those that are not waiting yet, and
 * TryProcessTransactions grants the queue within one save before it confirms the ids to the
 * server. The ids granted in this run and the profile's own records together keep a transaction
 * that is listed again from being paid twice. The introduction popup is decided apart from this: a
 * trigger must be armed and then pass limits of count, level and days.
 */
#include "store/webshop/WebShopManager.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "backend/server/ServerAddresses.h"
#include "backend/server/ServerManager.h"
#include "backend/server/ServerPaths.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/EconomyHooks.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "engine/core/Log.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/purchases/ProfilePurchases.h"
#include "segmentation/SegmentationManager.h"
#include "store/purchases/StorePurchaseHandler.h"
#include "store/webshop/WebShopRedirectOverlay.h"

#include <fmt/core.h>

#include <utility>

namespace rummage {
namespace {

constexpr float BROWSER_PATIENCE = 8; ///< Seconds.

bool IsOn(std::string_view key)
{
    return Config::instance().GetValue(key, false);
}

ProfileWebShop& Saved()
{
    return Profile::instance().webShop();
}

// The count is a copy, but lastShown refers into the profile, so TriggerPopup can store the new
// time through it. The prefix is completed with "MaxAmount", "Level" or "DaysInterval" to make the
// configuration keys.
struct TriggerRule {
    std::string keyPrefix;
    int shownCount;
    DateTime& lastShown;
};

TriggerRule RuleOf(WebShopManager::Trigger trigger)
{
    ProfileWebShop& saved = Saved();
    if (trigger == WebShopManager::Trigger::MAIN_SCREEN)
        return {"webShop.triggerFromMainScreen", saved.triggeredFromMainScreenAmount,
            saved.lastTimeTriggeredFromMainScreen};
    return {
        "webShop.triggerFromGameScreen", saved.triggeredFromGameScreenAmount, saved.lastTimeTriggeredFromGameScreen};
}

void ReportInteraction(std::string_view status)
{
    AnalyticsManager::ReportEvent("webshopInteraction", Json::Object({{"status", status}}));
}

void ReportGift(const WebShopTransaction& gift)
{
    Json parameters = ClaimedRewards(gift.rewards).Parameters();
    parameters.Set("rewardSource", "dailyGiftWebshop").Set("isLoop", EconomyHooks::isLevelInLoop());
    AnalyticsManager::ReportEvent("rewardReceived", parameters);
}

// Record puts the purchase into the profile before it calls this, so nothing is added to the count
// or the lifetime value here, unlike in the report of a store purchase. A record without a
// currency is reported as 0 USD.
void ReportPurchase(const WebShopTransaction& purchase)
{
    const WebShopPurchaseData& record = purchase.record;
    AnalyticsManager::ReportEvent("transaction",
        Json::Object({
            {"transactionName", "IAP"},
            {"transactionType", "PURCHASE"},
            {"transactionID", record.transactionId},
            {"productID", record.product},
            {"totalInAppPurchases", SegmentationManager::totalPurchaseCount()},
            {"isConnected", Clock::isReady()},
            {"transactionSource", "webshop"},
            {"LTV", Profile::instance().previousPurchases().ltv() + Saved().ltv()},
            {"productsSpent",
                record.currency.empty() ? StorePurchaseHandler::RealCurrencySpent(0, "USD")
                                        : StorePurchaseHandler::RealCurrencySpent(record.price, record.currency)},
            {"productsReceived", ClaimedRewards(purchase.rewards).AsEngineAnalytics()},
        }));
}

// A gift returns early, so it touches neither the list of purchases nor the largest purchase.
void Record(const WebShopTransaction& transaction)
{
    if (transaction.isGift()) {
        Saved().lastTimeFreeGiftClaimed = Clock::utcNow();
        Saved().freeGiftTransactionIds.push_back(transaction.record.transactionId);
        return ReportGift(transaction);
    }
    Saved().previousPurchases.push_back(transaction.record);
    float& largest = Profile::instance().previousPurchases().maxInAppPurchase;
    // Compares the original price, whereas the total that TryProcessTransactions answers is summed
    // from the price.
    largest = std::max(largest, transaction.record.originalPrice.ToFloat());
    ReportPurchase(transaction);
}

} // namespace

void WebShopManager::Init()
{
    Application::OnFocus.Subscribe(this, &WebShopManager::OnFocus);
    m_initialized = true;
    // Fetches what was bought while the game was not running, without waiting for a change of
    // focus.
    TryGetTransactions();
}

bool WebShopManager::isEnabled()
{
    return IsOn("webShop.enabled");
}

bool WebShopManager::ShouldShowShopItem()
{
    return isEnabled() && IsOn("webShop.shouldShowShopItem")
        && AdvertisingManager::HasReachedLevel("webShop.bannerMinLevel");
}

bool WebShopManager::ShouldShowMapButton()
{
    return isEnabled() && IsOn("webShop.shouldShowHomeButton");
}

bool WebShopManager::CanClaimFreeGift()
{
    if (!isEnabled())
        return false;
    // Asking has a side effect: the first call stores the current time as if a gift had just been
    // claimed. Calendar days in UTC are compared, not hours, so a first call at 23:50 allows a
    // gift ten minutes later, at midnight.
    DateTime& lastClaimed = Saved().lastTimeFreeGiftClaimed;
    if (lastClaimed == DateTime::MIN) {
        lastClaimed = Clock::utcNow();
        Profile::Save();
    }
    return lastClaimed.date() < Clock::utcNow().date();
}

// Leaving and coming back

void WebShopManager::GoToWebShop(Callback<bool> redirectCB)
{
    // The caller hears the answer before the browser opens, so a popup can close itself first. On
    // a refusal the callback is the only thing that happens.
    const auto leave = [this, redirectCB](bool shouldRedirect) {
        redirectCB(shouldRedirect);
        if (shouldRedirect)
            RedirectToWebShop();
    };
    if (IsOn("webShop.showRedirectOverlay"))
        WebShopRedirectOverlay::instance().Show({this, leave});
    else
        leave(true);
}

void WebShopManager::HomeButtonClicked()
{
    ProfileWebShop& saved = Saved();
    // The flag belongs to this button, so a visit that began elsewhere does not skip the
    // introduction.
    if (saved.homeButtonClicked) {
        GoToWebShop();
        return;
    }
    PopupManager::instance().Show("webShopIntroPopup");
    saved.homeButtonClicked = true;
    Profile::Save();
}

void WebShopManager::RedirectToWebShop()
{
    // The mark, the overlay and the report are all in place before the address is opened, because
    // OnFocus relies on m_linkOpened to tell a return from the browser from any other change of
    // focus.
    Saved().webShopVisited = true;
    Profile::Save();
    m_linkOpened = true;
    BusyOverlay::instance().Show(*this);
    ReportInteraction("left");
    // With no browser to take the focus, it would never come back.
    AfterUnscaled(BROWSER_PATIENCE, [this] {
        // A cleared m_linkOpened means that the player has come back already, and a paused game
        // means that the browser did open. Otherwise the return is played by hand, which also
        // takes the busy overlay away.
        if (m_linkOpened && !Application::isPaused())
            OnFocus(true);
    });
    Application::OpenUrl(fmt::format("{}/en/{}?user_id={}&redirect_url={}", ServerAddresses::webShop(),
        IsOn("webShop.redirectToShop") ? "shop" : "news", AnalyticsManager::userID(), Settings::WEB_SHOP_REDIRECT_URL));
}

void WebShopManager::OnFocus(bool hasFocus)
{
    if (!hasFocus)
        return;
    // Reading the flag clears it, so one trip is reported as one return even if both the timer and
    // a real change of focus arrive here. Any other gain of focus just fetches transactions.
    if (std::exchange(m_linkOpened, false)) {
        ReportInteraction("returned");
        BusyOverlay::instance().Hide();
        OnReturned.Raise();
    }
    TryGetTransactions();
}

// Transactions

void WebShopManager::TryGetTransactions()
{
    // One request at a time. A call that is turned away here is not remembered, and the next gain
    // of focus tries again.
    if (!ServerManager::IsAlive() || !ServerManager::isWebShopInitialized() || m_gettingTransactions)
        return;
    m_gettingTransactions = true;
    ServerManager::instance().AddRequest(ServerPath::WEB_SHOP_TRANSACTIONS, Json::Object(), this,
        [this](const ServerReply& reply) { OnTransactions(reply); });
}

void WebShopManager::OnTransactions(const ServerReply& reply)
{
    // Cleared ahead of the success test, so that a failed request does not block later ones.
    m_gettingTransactions = false;
    if (!reply.isSuccess())
        return;
    // A set, for a reply may list many thousands.
    std::set<int> waiting;
    for (const WebShopTransaction& transaction : m_transactionsToProcess)
        waiting.insert(transaction.internalId);
    // One line for the whole list: a server at fault may list thousands that are wrong in the same way.
    int faulty = 0;
    std::string firstFault;
    for (const Json& json : reply.data.items()) {
        WebShopTransaction transaction = WebShopTransaction::Parse(json);
        // The counter moves only for a transaction with a fault, and the text is kept for the
        // first of them.
        if (!transaction.fault.empty() && faulty++ == 0)
            firstFault = fmt::format("{} {}", transaction.record.transactionId, transaction.fault);
        // Anything but an object is skipped before its id can enter the set. With 7 and 9 waiting,
        // a reply that lists 9, 12 and 12 adds 12 once. A faulty transaction may still be queued,
        // and isPayable settles its fate later.
        if (json.isObject() && waiting.insert(transaction.internalId).second)
            m_transactionsToProcess.push_back(std::move(transaction));
    }
    if (faulty > 0)
        Log::Warning("[WebShop] {} of {} listed transactions are read in part or skipped; the first, {}", faulty,
            reply.data.items().size(), firstFault);
}

bool WebShopManager::WasGranted(const WebShopTransaction& transaction) const
{
    // Whatever the server calls its status: a transaction that it lists again is paid once.
    return m_grantedIds.contains(transaction.internalId) || Saved().WasGranted(transaction.record.transactionId);
}

std::optional<float> WebShopManager::TryProcessTransactions()
{
    if (!ServerManager::isWebShopInitialized() || m_transactionsToProcess.empty())
        return std::nullopt;

    // Stays unset until something new is granted, which tells a gift at price 0 from no grant at
    // all.
    std::optional<float> totalPrice;
    std::vector<Reward> rewards;
    Json ids = Json::Array();
    // Rewards and the records that prevent a second payment must reach the disk together. Saved
    // apart, a crash between them could lose the reward or pay it twice.
    const bool isSaved = SaveAsOne([&] {
        // The queue is emptied up front, so a transaction that is passed over below does not
        // linger. It can be queued again when the server next lists it.
        for (const WebShopTransaction& transaction : std::exchange(m_transactionsToProcess, {})) {
            const bool isNew = !WasGranted(transaction);
            // Accepting one that was never granted would tell the server that the player has it.
            if (isNew && !transaction.isPayable)
                continue;
            // An id granted earlier is confirmed again without being paid, since its first
            // confirmation may not have got through.
            ids.Add(transaction.internalId);
            if (!isNew)
                continue;
            // Remembered even if the save then fails: listed again in this run, the transaction is
            // confirmed but not paid twice. After a restart this set is empty and the profile on
            // disk decides.
            m_grantedIds.insert(transaction.internalId);
            rewards.insert(rewards.end(), transaction.rewards.begin(), transaction.rewards.end());
            totalPrice = totalPrice.value_or(0) + transaction.record.price.ToFloat();
            Record(transaction);
        }
        FeedbackManager::instance().AddToFeedbackList(rewards);
        RewardManager::instance().Claim(rewards, "");
    });
    // Until they are accepted the server goes on listing them, so what did not reach the disk is not lost.
    if (isSaved)
        ServerManager::instance().AddRequest(
            ServerPath::WEB_SHOP_ACCEPT, Json::Object({{"internal_transaction_id", ids}}));
    // Tests whether a total exists, not whether it is above 0, so gifts alone raise the event too.
    if (totalPrice)
        OnPurchasesCompleted.Raise(*totalPrice);
    return totalPrice;
}

// The introduction

bool WebShopManager::IsGoingToTrigger(Trigger trigger) const
{
    if (!m_armedTriggers.contains(trigger) || !isEnabled())
        return false;
    const Config& config = Config::instance();
    const TriggerRule rule = RuleOf(trigger);
    // With a limit of 3, the popup is due while the count is 0, 1 or 2. A missing limit reads as
    // 0, which keeps it from ever being due.
    return rule.shownCount < config.GetValue(rule.keyPrefix + "MaxAmount", 0)
        && AdvertisingManager::HasReachedLevel(rule.keyPrefix + "Level")
        && (rule.lastShown == DateTime::MIN
            || Clock::now() > rule.lastShown.AddDays(config.GetValue(rule.keyPrefix + "DaysInterval", 0)));
}

bool WebShopManager::TriggerPopup(Trigger trigger)
{
    if (!IsGoingToTrigger(trigger))
        return false;
    // Disarms both triggers, so a second call answers false until the store is left again. The
    // count is not raised here but by WebShopIntroPopup when it is shown.
    ResetPopupTriggers();
    RuleOf(trigger).lastShown = Clock::now();
    Profile::Save();
    return true;
}

} // namespace rummage
