/*
 * Keeps five tabs in one horizontal scroll and the bars around them in step with it. CreatePanels
 * makes each tab from its HomeHooks row or puts a locked page in its place, so an entry of
 * m_panels may be null. The scroll's page is the one record of the open tab: currentPanel reads it
 * and SetPanel moves it. OnShow subscribes to events for as long as the screen is up, and OnHide
 * ends that. Reward feedback always jumps to the home page first, because its targets are there
 * and in the top bar.
 */
#include "home/MainScreen.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "backend/cloud/SaveProgressManager.h"
#include "backend/server/ServerManager.h"
#include "config/Config.h"
#include "economy/counters/CoinCounter.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/counters/LivesCounter.h"
#include "economy/lives/LivesManager.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/overlays/FeedbackSequenceOverlay.h"
#include "economy/overlays/RewardOverlay.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/Input.h"
#include "home/HomeAds.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/NavBar.h"
#include "home/play/PlayButtonElement.h"
#include "level/data/LevelCounterManager.h"
#include "platform/Device.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"
#include "profile/social/ProfileTeams.h"
#include "social/profiles/PublicPlayerProfileManager.h"
#include "store/vip/VIPManager.h"

namespace rummage {
namespace {

using PanelType = MainScreen::PanelType;
using enum MainScreen::PanelType;

// Counted from the last touch or showing, not from the start of the game.
constexpr TimeSpan RELOAD_INTERVAL = TimeSpan::FromHours(2);

/// By PanelType.
constexpr std::string_view TAB_SLOTS[] = {"store", "leaderboards", "home", "teams", "collectibles"};
// Runs parallel to TAB_SLOTS: index 2, HOME, picks both "home" and "HomePage". A new PanelType
// needs an entry at the same place in both.
constexpr std::string_view PAGES[] = {"StorePage", "LeaderboardsPage", "HomePage", "TeamsPage", "CollectiblesPage"};

// Each of these orders names every tab. One left out would never be made, shown or told of a page
// change, depending on the list.
constexpr PanelType INIT_ORDER[] = {STORE, COLLECTIBLES, HOME, TEAMS, LEADERBOARDS};
constexpr PanelType SHOW_ORDER[] = {COLLECTIBLES, TEAMS, LEADERBOARDS, HOME, STORE};
constexpr PanelType SELECTION_ORDER[] = {TEAMS, LEADERBOARDS, HOME, STORE, COLLECTIBLES};

// Null when no feature has filled the slot, which is what makes a tab locked.
const MainTab* FindTab(PanelType panel)
{
    return HomeHooks::tabs.Find(TAB_SLOTS[static_cast<size_t>(panel)]);
}

void OnSyncFinished(bool success, const SaveProgressManager::SyncResult& result)
{
    // Goes on only if the sync replaced the data outside a login; otherwise the screen still shows
    // what is true.
    if (!success || !result.isDataRestored || result.isDataRestoredFromLogin)
        return;
    // Claimed rewards and open windows belong to the data just replaced, so they go before the
    // main screen is set up afresh.
    FeedbackManager::instance().ClearCachedClaimedRewards();
    PopupManager::instance().Close();
    ScreenManager::instance().Close();
    ScreenManager::instance().SetScreen(MainScreen::NAME);
}

} // namespace

void MainScreen::OnInit()
{
    m_horizontalScroll = Bind<ScrollView>("HorizontalScroll");
    m_topBar = Bind("TopBar");
    m_coinCounter = Bind<CoinCounter>("TopBar/CoinCounter");
    m_livesCounter = Bind<LivesCounter>("TopBar/LivesCounter");
    m_navBar = Bind<NavBar>("NavBar");
    m_rewardOverlayPanel = Bind("RewardOverlayPanel");
    m_feedbackSequenceOverlay = Bind<FeedbackSequenceOverlay>("RewardSequenceOverlayPanel");

    m_coinCounter->SetMainActionCallback({this, [this] { SetPanel(STORE, true); }});
    LivesCoinsCounterBridge::setMainScreen(this, *this);
    m_feedbackSequenceOverlay->Init();
    m_navBar->Init();
    // Last, since a locked tab needs the navigation bar bound and ready, and the tabs may reach
    // for the screen's other parts.
    CreatePanels();
}

void MainScreen::CreatePanels()
{
    for (const PanelType type : INIT_ORDER) {
        const auto index = static_cast<size_t>(type);
        Object& page = *Bind(PAGES[index]);
        if (const MainTab* tab = FindTab(type)) {
            m_panels[index] = tab->create(page);
            // Set before Init, so that the home panel can already be reached through the screen
            // while it sets itself up.
            if (type == HOME)
                m_homePanel = page.GetInChildren<HomePanel>();
            m_panels[index]->Init();
        } else {
            // The locked page borrows its picture from the tab's navigation button. Its entry in
            // m_panels stays null, so every walk over the panels has to test for that.
            const Ref<Object> locked = Templates::Instantiate("LockedTab", page);
            const Object& button = m_navBar->GetButtonPerPanel(type);
            locked->Find("TabIcon")->Get<Image>()->setPicture(button.Find("Icon")->Get<Image>()->picture());
            m_navBar->Lock(type);
        }
    }
}

// Refreshes the tabs, shows them, and only then goes to the home page and starts listening.
void MainScreen::OnShow(const Params& params)
{
    Time::setTimeScale(1);
    m_nextReload = DateTime::UtcNow() + RELOAD_INTERVAL;
    HomeAds::ShowBanner(Config::instance().GetValue("ads.banners.showOnMainScreen", false));
    UpdateSettingsButtons(false);
    Refresh();
    for (const PanelType type : SHOW_ORDER) {
        const MainTab* tab = FindTab(type);
        // Only the home tab gets the screen's own parameters. Another tab supplies its own through
        // its row, or gets empty ones.
        if (tab)
            GetPanel(type)->Show(type == HOME ? params : tab->showParams ? tab->showParams() : Params());
    }
    m_horizontalScroll->GoToPage(static_cast<int>(HOME), false);
    m_navBar->Show(HOME);
    // Called by hand, because the scroll's page event is not subscribed to until the next line.
    OnScrollPageChanged();
    SubscribeWhileShown();
}

void MainScreen::SubscribeWhileShown()
{
    // Ends the subscriptions of an earlier showing, so that showing the screen twice without
    // hiding it does not make each handler run twice.
    m_showing.EndLife();
    m_horizontalScroll->OnPageChanged.Subscribe(m_showing, [this] { OnScrollPageChanged(); });
    m_horizontalScroll->OnPageSettled.Subscribe(m_showing, [] {
        // The store tab listens to this to learn that a move made by code is over.
        OnScrollEnded.Raise();
        for (const auto& tab : HomeHooks::tabs) {
            if (tab.value.onSwipeEnded)
                tab.value.onSwipeEnded();
        }
    });
    m_horizontalScroll->OnDragBegan.Subscribe(m_showing, [] {
        for (const auto& tab : HomeHooks::tabs) {
            if (tab.value.onSwipeStarted)
                tab.value.onSwipeStarted();
        }
    });
    HomePanel::OnJoinTeamPressed.Subscribe(m_showing, [this] { ForceTeamsPanel(); });
    SaveProgressManager::OnSyncFinished.Subscribe(m_showing, OnSyncFinished);
    Application::OnFocus.Subscribe(m_showing, [this](bool hasFocus) {
        // Coming back to the game reloads without waiting for the two hours, but only if the home
        // page is at rest.
        if (hasFocus && canReload())
            Reload();
    });

    const auto refresh = [this] { Refresh(); };
    LevelCounterManager::OnStarted.Subscribe(m_showing, refresh);
    LevelCounterManager::OnEnded.Subscribe(m_showing, refresh);
    // A banner coming or going refreshes the bar and the panels, just as a level counter does.
    AdvertisingManager::OnWillShowBanner.Subscribe(m_showing, refresh);
    AdvertisingManager::OnBannerHidden.Subscribe(m_showing, refresh);
}

void MainScreen::OnHide()
{
    m_showing.EndLife();
    m_feedbackSequenceOverlay->StopAllFeedbackAnimations();
    for (const Ref<Panel>& panel : m_panels) {
        // A locked tab has no panel to hide.
        if (panel)
            panel->Hide();
    }
}

void MainScreen::Update()
{
    bool isSwipeLocked = m_homePanel->locksSwipe();
    // Every tab that has the question is asked, and one yes is enough to lock swiping.
    for (const auto& tab : HomeHooks::tabs)
        isSwipeLocked |= tab.value.locksSwipe && tab.value.locksSwipe();
    m_horizontalScroll->setInteractable(!isSwipeLocked);
    // A touch at 10:00 moves the reload to 12:00. If the screen cannot reload at that time, the
    // deadline stays in the past and the reload comes at the first update that allows it.
    if (!Input::touches().empty())
        m_nextReload = DateTime::UtcNow() + RELOAD_INTERVAL;
    else if (DateTime::UtcNow() > m_nextReload && canReload())
        Reload();
}

void MainScreen::LateUpdate()
{
    // Follows the scroll's exact position, so the bar moves along with the finger and not just
    // when the page changes.
    m_navBar->UserScrolledToPanel(m_horizontalScroll->normalizedPosition(HORIZONTAL));
}

// Reloading would cut off whatever is under way, so it waits for an idle home page with input
// enabled.
bool MainScreen::canReload() const
{
    return IsInputEnabled() && currentPanel() == HOME && !m_homePanel->animating() && !m_homePanel->IsOverlayActive();
}

void MainScreen::Reload()
{
    // The parameters are empty, so requests from the last showing are not met again.
    ScreenManager::instance().SetScreen(NAME, {}, true);
}

void MainScreen::Refresh()
{
    m_navBar->Refresh(currentPanel());
    for (const Ref<Panel>& panel : m_panels) {
        if (panel)
            panel->Refresh();
    }
}

// Tabs

PanelType MainScreen::currentPanel() const
{
    // The cast relies on the scroll's pages standing in the order of PanelType.
    return static_cast<PanelType>(m_horizontalScroll->page());
}

// A move made by code, not by a swipe. Only the store and teams tabs are reported; the coin
// counter's tap, for instance, goes out as "button" and "mainStore", with the screen's name as its
// location.
void MainScreen::SetPanel(PanelType panel, bool isFromButton, std::string_view uiLocation)
{
    // Before the scroll moves, so that listeners know of the move when its page events arrive.
    OnSettingPanel.Raise(panel);
    if (panel == STORE || panel == TEAMS) {
        AnalyticsManager::ReportEvent("uiInteraction",
            Json::Object({{"uiType", isFromButton ? "button" : "forcePopup"},
                {"uiLocation", uiLocation.empty() ? std::string_view(name()) : uiLocation},
                {"uiName", panel == TEAMS ? "teamTab" : "mainStore"}}));
    }
    m_horizontalScroll->GoToPage(static_cast<int>(panel));
}

void MainScreen::OnScrollPageChanged()
{
    // The tabs being left or passed by are told false, and the open one true, so each can start or
    // stop its own work.
    for (const PanelType type : SELECTION_ORDER) {
        const MainTab* tab = FindTab(type);
        if (tab && tab->onScrolledTo)
            tab->onScrolledTo(type == currentPanel());
    }
    m_navBar->OnScrollPageChanged(currentPanel());
}

// The bars

bool MainScreen::TakesTap(const std::string&) const
{
    return IsInputEnabled() && !m_horizontalScroll->isDragging() && !HomeHooks::barBlockers.First();
}

void MainScreen::OnButtonClicked(const std::string& name)
{
    if (!TakesTap(name))
        return;
    // The button names share the index of PanelType, so the position found is the tab to open.
    for (int i = 0; i < PANEL_COUNT; ++i) {
        if (name == NavBar::BUTTON_NAMES[i])
            return SetPanel(static_cast<PanelType>(i), true, name);
    }
    if (name == "SettingsButton" || name == "SettingsVIPButton")
        PopupManager::instance().Show("settings", {this, &MainScreen::Refresh});
    else if (name == "PlayerAvatar")
        OpenOwnProfile();
    else if (name == "LivesCounter")
        GetMoreLives();
}

void MainScreen::OpenOwnProfile()
{
    // Without a public id or a connection there is no public profile to show, but the picture can still change.
    const int lightId = Profile::instance().teams().userLightId;
    // Any one of the three is enough to fall back to the editor.
    if (lightId == 0 || !ServerManager::hasToken() || !Device::current().isInternetReachable)
        return PopupManager::instance().Show("profileEditPopup", {this, &MainScreen::Refresh});
    PublicPlayerProfileManager::instance().GetPlayerProfile(lightId);
}

void MainScreen::GetMoreLives()
{
    const LivesManager& manager = LivesManager::instance();
    // With a cap of 5, 3 lives and no vouchers, lives are needed and the popup opens at once. With
    // a voucher, or with 5 lives, the stored lives are offered the tap first; if they decline, 3
    // lives still lead to the popup and 5 to the "full" message.
    const bool needsLives = !manager.hasUnlimitedLives()
        && Profile::instance().lives().count < manager.maxLivesRechargeCap()
        && Profile::instance().lives().vouchers.empty();
    if (!needsLives && HomeHooks::storedLives(*m_livesCounter))
        return;
    // Tested before the count, which says nothing while lives are unlimited.
    if (manager.hasUnlimitedLives())
        ShowToast(StringManager::GetString("mainScreenLivesUnlimited"));
    else if (Profile::instance().lives().count >= manager.maxLivesRechargeCap())
        ShowToast(StringManager::GetString("mainScreenLivesFull"));
    else
        PopupManager::instance().Show("getMoreLives", {}, {{"from_level", false}});
}

void MainScreen::UpdateSettingsButtons(bool forced)
{
    const bool isVIP = VIPManager::isVIP();
    Bind("SettingsButton")->setActive(!isVIP);
    Bind("SettingsVIPButton")->setActive(isVIP);
    if (forced)
        Bind<Animator>("SettingsContainer")->Play("SettingsVipNone");
}

void MainScreen::AnimateVIPButtonIn()
{
    const Ref<Object> button = Bind("SettingsVIPButton");
    // Both VIP closings lead here, so a button already in place must not play its entrance again.
    if (button->isActive())
        return;
    button->setActive(true);
    Bind<Animator>("SettingsContainer")->Play("SettingsVipIn");
}

void MainScreen::ShowTopBar(bool show)
{
    m_topBar->Find("PlayerAvatar")->setActive(show);
    m_topBar->Find("SettingsContainer")->setActive(show);
    // An overlay may have lifted these two out of the bar.
    m_coinCounter->setActive(show);
    m_livesCounter->setActive(show);
}

void MainScreen::ShowDailyBonusRewardAnimation(
    std::vector<Reward> rewards, Callback<const std::string&> callback, bool isDay7, Callback<> claimedWith)
{
    // A reference, so the overlay created below is stored in the member and used again next time.
    // The seventh day has an overlay of its own.
    Ref<RewardOverlay>& overlay = isDay7 ? m_dailyBonusChestOverlay : m_dailyBonusGiftOverlay;
    if (!overlay)
        overlay = RewardOverlay::Create(
            *m_rewardOverlayPanel, isDay7 ? "RewardOverlayDailyBonusChest" : "RewardOverlayDailyBonusGift");
    overlay->Animate(std::move(rewards),
        {.rewardName = "dailyGift",
            .endCallback = std::move(callback),
            .executeCBBeforeFeedback = true,
            .claimedWith = std::move(claimedWith)});
}

void MainScreen::ShowToast(const std::string& message)
{
    Bind<Text>("TopBar/ToastText")->setText(message);
    Bind<Animator>("TopBar/Toast")->Play("Show");
}

// Null while the store tab is locked; callers must check.
CoinCounter* MainScreen::storeCoinCounter() const
{
    const Panel* store = GetPanel(STORE);
    return store ? store->object().GetInChildren<CoinCounter>() : nullptr;
}

// Reward feedback

void MainScreen::OnPurchase(bool success)
{
    // A failed purchase shows nothing. After a good one, the feedback waits until the window is
    // closed.
    if (success)
        PopupManager::instance().Show("purchaseFeedback", {this, [this] { TryToForceFeedbackSequence(); }});
}

// The callback runs either way: at once if there is nothing to play or the screen is not live,
// otherwise when the sequence ends. The result tells which.
bool MainScreen::TryToForceFeedbackSequence(Callback<> endCallback)
{
    if (!isLive() || !FeedbackManager::instance().isThereAnyItemsInFeedbackList()) {
        endCallback();
        return false;
    }
    ForceFeedbackSequence(std::move(endCallback));
    return true;
}

void MainScreen::ForceFeedbackSequence(Callback<> endCallback)
{
    // This sequence takes the place of one still waiting for focus.
    m_homePanel->SetFeedbackOnFocus(false);
    // With no slide, since the targets are read at once.
    m_horizontalScroll->GoToPage(static_cast<int>(HOME), false);
    // Brings positions up to date after the jump; without it the play button's landing point could
    // still be that of a page off to the side.
    Layout::Update();
    m_homePanel->SetFeedbackSequenceState(true);

    // The callback comes last, after the list is cleared, so that rewards it adds for a further
    // sequence are not wiped.
    const auto onEnd = [this, endCallback] {
        m_homePanel->SetFeedbackSequenceState(false);
        FeedbackManager::instance().ClearFeedbackList();
        endCallback();
    };
    m_feedbackSequenceOverlay->Animate({this, onEnd}, m_coinCounter->Bind("Icon")->position(),
        m_livesCounter->Bind("Icon")->position(), m_homePanel->playButton().landingPoint());
}

void MainScreen::ForceHideFeedbacks()
{
    m_feedbackSequenceOverlay->ForceHide();
    // Leaves nothing for a later TryToForceFeedbackSequence to play.
    FeedbackManager::instance().ClearFeedbackList();
}

void MainScreen::OnPlayButtonSpark()
{
    m_homePanel->playButton().PlayRewardFeedback(true);
}

void MainScreen::OnPlayButtonFeedbackOnly()
{
    m_homePanel->playButton().PlayRewardFeedback(false);
}

} // namespace rummage
