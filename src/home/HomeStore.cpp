/*
 * Joins the store to the main screen through HomeHooks, so that the screen and the popup chain
 * meet it only as filled rows. InstallHomeStore registers the button components and fills the
 * slots for the tab, buttons, blockers, badge and popups. A popup row asks its manager whether
 * something is due, shows a window if so, and answers whether it acted. The store points and web
 * shop grant windows close into MainScreen's feedback sequence, which plays the rewards waiting in
 * the feedback list.
 */
#include "home/HomeStore.h"

#include "ads/StoreRVManager.h"
#include "app/windows/PopupManager.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"
#include "home/buttons/HomePanelButtonBase.h"
#include "level/Level.h"
#include "store/StoreManager.h"
#include "store/page/StorePanel.h"
#include "store/points/PlayPointsManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"
#include "store/vip/VIPManager.h"
#include "store/webshop/WebShopManager.h"

namespace rummage {

class NoAdsButton : public HomePanelButtonBase {
public:
    bool isFeatureActive() const override { return StoreHooks::showsNoAdsButton(); }

    void OnClicked() override
    {
        // A click that cannot lead to a purchase ends here, before anything is reported.
        if (!StoreManager::CanPurchase(ProductID::REMOVE_ADS))
            return;
        panel().ReportInteraction("button", "NoAdsButton");
        const Json analytics = Json::Object({{"storeSet", StoreManager::currentStoreSetAnalyticsId()}});
        PurchaseHelper::Start(
            ProductID::REMOVE_ADS, Json::Object({{"analytics", analytics}}), {this, &NoAdsButton::OnPurchaseComplete});
    }

private:
    // Refreshes in two stages: the buttons at once, so this one can go if it is no longer active,
    // and the whole panel when the feedback window closes.
    void OnPurchaseComplete(bool success)
    {
        if (!success)
            return;
        PopupManager::instance().Show("purchaseFeedback", {&panel(), &HomePanel::Refresh});
        panel().RefreshButtons();
    }
};

/// Stays away, though its clicks are wired: no feature of the game calls for it yet.
class WebShopButton : public HomePanelButtonBase {
public:
    bool isFeatureActive() const override { return false; }
    bool forceHideNotification() const override { return true; }

    void OnClicked() override
    {
        panel().ReportInteraction("button", "WebShopButton");
        WebShopManager::instance().HomeButtonClicked();
    }

protected:
    std::string_view idleClip() const override { return "WebShopIconIdle"; }
};

namespace {

using enum MainScreen::PanelType;

// Runs however the window was closed. It can be given to any window, since
// TryToForceFeedbackSequence does nothing when no feedback is waiting.
Popup::ClosedCallback ThenPlayFeedback()
{
    return {&MainScreen::instance(), [] { MainScreen::instance().TryToForceFeedbackSequence(); }};
}

Ref<Panel> CreateStoreTab(Object& page)
{
    MainScreen& screen = MainScreen::instance();
    StorePanel* tab = Templates::Instantiate<StorePanel>("StorePanel", page).get();
    tab->content().Init({.onPurchase = {&screen, &MainScreen::OnPurchase},
        .rewardOverlayPanel = &screen.overlayParent(),
        .onVideoGiftClaimed = {&screen, [&screen] { screen.homePanel().SetFeedbackOnFocus(true); }}});

    // SetPanel raises the first event before it moves the scroll, and the second comes when the
    // page settles. The flag is thus up for the length of a move made by code and stays down for a
    // swipe.
    MainScreen::OnSettingPanel.Subscribe(tab, [tab] { tab->didNotUsedSwipe = true; });
    MainScreen::OnScrollEnded.Subscribe(tab, [tab] { tab->didNotUsedSwipe = false; });
    StoreRVManager::OnStoreCardRequested.Subscribe(tab, [tab] { tab->content().ScrollToRVBundle(); });
    WebShopManager::OnReturned.Subscribe(tab, [&screen] {
        // A player who has meanwhile gone to another tab is not pulled away from it.
        if (screen.isLive() && screen.currentPanel() == STORE)
            screen.SetPanel(HOME);
    });
    return tab;
}

// The cast holds because CreateStoreTab makes the panel kept for STORE. Call it only once that tab
// exists, since the pointer is not checked.
StorePanel& StoreTab()
{
    return *static_cast<StorePanel*>(MainScreen::instance().GetPanel(STORE));
}

bool ShowPlayPoints(PlayPointsManager& points)
{
    if (!points.isThereAnyItemsInRewardsList())
        return false;
    PopupManager::instance().Show("playPoints", ThenPlayFeedback());
    return true;
}

StepAnswer GrantWebShopTransactions(WebShopManager& webShop)
{
    // An empty result means nothing was processed, which differs from a total of 0: that one is a
    // grant, and is shown as a free gift.
    const std::optional<float> totalPrice = webShop.TryProcessTransactions();
    if (!totalPrice)
        return StepAnswer::PASSED;
    PopupManager::instance().Show("purchaseFeedback", ThenPlayFeedback(), {{"isFreeGift", *totalPrice == 0}});
    return StepAnswer::ACTED_WITHOUT_LIKE_US_SKIP;
}

// The two intros share this row and differ in trigger and parameter. `parameter` is kept as a
// pointer, so it must be a literal or live as long as the row.
void AddWebShopIntro(std::string_view slot, WebShopManager::Trigger trigger, const char* parameter)
{
    HomeHooks::autoPopups.Fill(slot, WebShopManager::instance(), [=](WebShopManager& webShop) {
        if (!webShop.TriggerPopup(trigger))
            return false;
        PopupManager::instance().Show("webShopIntroPopup", {}, {{parameter, true}});
        return true;
    });
}

// Both ways of closing end in AnimateVIPButtonIn: a cancel goes there directly, while a sent form
// first shows its confirmation and animates the button when that closes.
bool ShowVIPPopup(VIPManager& vip)
{
    if (!vip.HandleVIPPopup())
        return false;
    MainScreen* screen = &MainScreen::instance();
    const auto onClosed = [screen](bool canceled) {
        if (canceled)
            screen->AnimateVIPButtonIn();
        else
            PopupManager::instance().Show("vipMessageSent", {screen, &MainScreen::AnimateVIPButtonIn});
    };
    PopupManager::instance().Show("vip", {screen, onClosed});
    return true;
}

bool ShowRealWorldGiftPopup(VIPManager& vip)
{
    if (!vip.HandleRealWorldGiftPopup())
        return false;
    const auto onClosed = [](bool canceled) {
        if (!canceled)
            PopupManager::instance().Show("vipMessageSent");
    };
    // Tied to the manager, not to the screen as in ShowVIPPopup, since nothing on the screen has
    // to change afterwards.
    PopupManager::instance().Show("realWorldGift", {&vip, onClosed});
    return true;
}

} // namespace

// Must run before MainScreen makes its tabs: CreatePanels looks for the "store" row and puts a
// locked page there if it finds none.
void InstallHomeStore()
{
    Components::Register<NoAdsButton, WebShopButton>();
    HomeHooks::tabs.Fill("store",
        {.create = CreateStoreTab,
            .onScrolledTo = [](bool isSelected) { StoreTab().UserScrolledToPanel(isSelected); },
            .locksSwipe = [] { return StoreTab().content().isInSnapAnim(); }});
    HomeHooks::buttons.Fill("noAds", {"NoAdsButton", PLACEMENT::RIGHT, "NO_ADS"});
    HomeHooks::buttons.Fill("webShop", {"WebShopButton", PLACEMENT::RIGHT, "WEB_SHOP"});
    HomeHooks::clickBlockers.Fill("purchaseLoading", PurchaseLoadingOverlay::showing);

    PlayPointsManager& points = PlayPointsManager::instance();
    // The same question serves here and in ShowPlayPoints, so the blocker lifts when the rewards
    // list is empty.
    HomeHooks::feedbackBlockers.Fill("playPoints", points, &PlayPointsManager::isThereAnyItemsInRewardsList);
    HomeHooks::unskippablePopups.Fill("playPoints", points, ShowPlayPoints);

    WebShopManager& webShop = WebShopManager::instance();
    // A victory resets the triggers that the two intro rows below ask about.
    Level::OnVictory.Subscribe(&webShop, &WebShopManager::ResetPopupTriggers);
    HomeHooks::tabBadges.Fill("webShopGift", [] { return WebShopManager::CanClaimFreeGift() ? "!" : ""; });
    HomeHooks::autoPopups.Fill("webShopTransactions", webShop, GrantWebShopTransactions);
    AddWebShopIntro("webShopIntroFromMain", WebShopManager::Trigger::MAIN_SCREEN, "isTriggeredFromMainScreen");
    AddWebShopIntro("webShopIntroFromGame", WebShopManager::Trigger::GAME_SCREEN, "isTriggeredFromGameScreen");

    VIPManager& vip = VIPManager::instance();
    Level::OnVictory.Subscribe(&vip, &VIPManager::OnLevelWon);
    HomeHooks::autoPopups.Fill("vip", vip, ShowVIPPopup);
    // The pending rows let CountAutoPopupsToShow foresee the popup without opening it, so each
    // must agree with the chain row of the same name.
    HomeHooks::pendingPopups.Fill("vip", vip, &VIPManager::IsGoingToShowVIPPopup);
    HomeHooks::autoPopups.Fill("realWorldGift", vip, ShowRealWorldGiftPopup);
    HomeHooks::pendingPopups.Fill("realWorldGift", vip, &VIPManager::IsGoingToShowRealWorldGiftPopup);
}

} // namespace rummage
