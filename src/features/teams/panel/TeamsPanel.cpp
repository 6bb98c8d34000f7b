/*
 * Drives the panel's states and tabs, and passes buttons, swipes and membership changes on to the
 * code of each tab. Most paths end in ClickTab, which first has InnerRefresh hide everything and
 * check the status, and then opens the content that fits the tab and whether the player is in a
 * team. Init has to come first, because it binds the lists and attaches their data sources; Show
 * and Hide then bracket the subscriptions kept in m_shown. Update advances the timers shared with
 * the list and the chat, and it runs the paging, the polling and the timeout of the first page.
 */
#include "features/teams/panel/TeamsPanel.h"

#include "analytics/AnalyticsManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "config/Config.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/controls/ScrollView.h"
#include "features/teams/InfoMessage.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/popups/TeamsInfoPopup.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/economy/ProfileLives.h"
#include "social/TeamBadgeElement.h"

namespace rummage {
namespace {

// The parts that HideAll switches off before a state is built. A new state part has to be listed
// here, or it stays visible when the player moves to another tab.
constexpr const char* STATE_PARTS[] = {"OfflinePanel", "ServerCantBeReachedPanel", "LockedPanel", "TeamsListPanel",
    "TeamsSuggestedListPanel", "TeamMembersListPanel", "MyTeamSubHeader", "CreateTeamPanel", "EditTeamPanel",
    "ChatSubHeader", "ChatPanel", "SearchSubHeader"};

// Each name does two jobs: it is the button name that OnButtonClicked compares, and the path under
// which ClickTab finds the tab's TabOn and TabOff objects.
constexpr std::pair<TeamsPanel::Tab, const char*> TABS[] = {
    {TeamsPanel::Tab::LEFT, "LeftTab"}, {TeamsPanel::Tab::MIDDLE, "MiddleTab"}, {TeamsPanel::Tab::RIGHT, "RightTab"}};

size_t Vouchers()
{
    return Profile::instance().lives().vouchers.size();
}

} // namespace

void TeamsPanel::Init(Setup setup)
{
    m_setup = std::move(setup);
    m_createTeamPrice = Config::instance().GetValue("teams.createTeamPrice", 0);
    m_searchInput = Bind<InputField>("SearchInput");
    m_teamsList = Bind<RecyclingList>("TeamsListPanel/ScrollView");
    m_suggestedList = Bind<RecyclingList>("TeamsSuggestedListPanel/ScrollView");
    // The sources attach to the lists bound just above, so this order must be kept.
    m_teamListDataSource.Attach(*m_teamsList, this);
    m_teamsSuggestionDataSource.Attach(*m_suggestedList, this);
    for (TeamBadgeElement* badge : object().GetAllInChildren<TeamBadgeElement>())
        badge->Init(0, 0);
    const Ref<TutorialOverlay> tutorial = Bind<TutorialOverlay>("TeamsLeaguesTutorialOverlay");
    tutorial->Init();
    // The increment comes before the use, so the tutorial's badges show leagues 1, 2, 3 and so on,
    // in the order in which they are found.
    int league = 0;
    for (TeamBadgeElement* badge : tutorial->object().GetAllInChildren<TeamBadgeElement>())
        badge->ChangeLeague(++league);
    RegisterButtons({this, &TeamsPanel::OnButtonClicked});
    // A member's menu belongs to the place where it was opened.
    Bind<ScrollView>("TeamMembersListPanel/ScrollView")->OnScrolled.Subscribe(this, [this] {
        HideMemberMenusBut(nullptr);
    });
    InitChat();
    InitForms();
    InnerRefresh();
}

void TeamsPanel::Show(const Params&)
{
    // The minimum level is raised by one for display: a minimum of 10 is shown as 11. The language
    // handler below formats the text again, because the label holds a finished string.
    Bind<Text>("LockedPanel/PassLevelText")
        ->setText(StringManager::FormatString("teamsLockedPassLevelText", TeamsManager::instance().minimumLevel() + 1));
    InnerRefresh();
    // Ends the subscriptions of an earlier Show before making new ones, so that two calls without
    // a Hide between them do not run each handler twice.
    m_shown.EndLife();
    TeamsManager& teams = TeamsManager::instance();
    teams.OnStatusChanged.Subscribe(
        m_shown, [this] { OnStatusChanged(TeamsManager::instance().status() == TeamsStatus::ACTIVE); });
    TeamsInfoPopup::OnJoinTeamSuccessAndClosePopup.Subscribe(m_shown, [this] { OnJoinedTeam(); });
    TeamsManager::OnLeaved.Subscribe(m_shown, [this] { OnLeavedTeam(); });
    StringManager::OnLanguageChanged.Subscribe(m_shown, [this] {
        Bind<Text>("LockedPanel/PassLevelText")
            ->setText(
                StringManager::FormatString("teamsLockedPassLevelText", TeamsManager::instance().minimumLevel() + 1));
    });
}

void TeamsPanel::Hide()
{
    m_shown.EndLife();
    m_coins->LandAll();
}

void TeamsPanel::Refresh()
{
    // InnerRefresh has just hidden all the parts, so the content must be opened again. That
    // happens only while the tab is in view; otherwise it waits until UserScrolledToPanel brings
    // the player here.
    if (InnerRefresh() && m_userScrolledToTeams)
        ClickTab(Tab::LEFT);
}

bool TeamsPanel::IsInputEnabled() const
{
    return Panel::IsInputEnabled() && !BusyOverlay::instance().showing() && m_userScrolledToTeams
        && !m_forceLockButtons;
}

bool TeamsPanel::IsSuggestedTeamsActive()
{
    return Config::instance().GetValue("teams.teamsSuggestionEnabled", false);
}

// States and tabs

void TeamsPanel::HideAll()
{
    for (const char* part : STATE_PARTS)
        Bind(part)->setActive(false);
    Bind("Header/Text")->setActive(false);
}

void TeamsPanel::ShowHeaderText(std::string_view id)
{
    const Ref<Text> label = Bind<Text>("Header/Text");
    label->setActive(true);
    label->setText(StringManager::GetString(id));
}

void TeamsPanel::LabelTabs()
{
    const bool isInTeam = TeamsManager::teamId() != 0;
    Bind<Text>("LeftTabText")->setText(StringManager::GetString(isInTeam ? "teamsTabsChatText" : "teamsTabsTeamsText"));
    Bind<Text>("MiddleTabText")
        ->setText(StringManager::GetString(isInTeam ? "teamsTabsMyTeamText" : "teamsTabsCreateText"));
}

// Returns true only for an active status, and then every state part is hidden, so the caller has
// to open something. For any other status it shows the locked or the offline panel itself and
// returns false, and the caller should stop.
bool TeamsPanel::InnerRefresh()
{
    HideAll();
    LabelTabs();
    const TeamsStatus status = TeamsManager::instance().status();
    if (status == TeamsStatus::ACTIVE)
        return true;
    Bind(status == TeamsStatus::LOCKED ? "LockedPanel" : "OfflinePanel")->setActive(true);
    ShowHeaderText("teamsTabsTeamsText");
    return false;
}

// Rebuilds from scratch even when the tab is already open. If the status is not active, the panel
// that InnerRefresh chose stays and no tab content is opened.
void TeamsPanel::ClickTab(Tab tab)
{
    if (!InnerRefresh())
        return;
    for (const auto& [each, name] : TABS) {
        Bind(fmt::format("{}/TabOn", name))->setActive(each == tab);
        Bind(fmt::format("{}/TabOff", name))->setActive(each != tab);
    }
    // A team id of 0 means no team. Outside a team, each click also reads the pending join
    // requests again, since one of them may have been accepted in the meantime.
    const bool isInTeam = TeamsManager::teamId() != 0;
    if (!isInTeam)
        ReadMyJoinPendings();
    if (tab == Tab::LEFT)
        isInTeam ? HandleChatPanel() : OpenTeamsList();
    else if (tab == Tab::MIDDLE)
        isInTeam ? OpenMyTeam() : OpenCreateForm();
    else
        OpenSearchTab();
}

// A click is dropped, not queued, while input is disabled. Tabs are matched first, then the
// buttons named here; any other name goes to OnFormButtonClicked, so a button that is not handled
// in either place does nothing here.
void TeamsPanel::OnButtonClicked(const std::string& name)
{
    if (!IsInputEnabled())
        return;
    for (const auto& [tab, tabName] : TABS) {
        if (name == tabName)
            return ClickTab(tab);
    }
    if (name == "ButtonSearch")
        SearchByName();
    else if (name == "DeleteSearchButton")
        m_searchInput->setText("");
    else if (name == "ShowWinsButton") {
        // The flag is flipped first, because the call below reads it to choose the ordering and
        // the label.
        m_showWins = !m_showWins;
        HandleShowWinsOrLevelsDetails();
    } else if (name == "TeamLeaguesInfoButton")
        Bind<TutorialOverlay>("TeamsLeaguesTutorialOverlay")->Animate();
    else if (name == "ButtonDetails")
        PopupManager::instance().Show("teamsInfo", {this, [this](bool canceled) { OnTeamInfoClosed(canceled); }});
    else if (name == "ButtonChat")
        WriteMessage();
    else if (name == "ButtonChatFilter")
        ToggleFilter();
    else if (name == "ButtonAsk")
        AskForLives();
    else if (name == "ButtonAskDisabled")
        m_askInfo->Show(Vouchers() < size_t(TeamsManager::MAX_VOUCHERS_TO_ASK)
                ? InfoMessage::ETextTypes::NEED_TO_WAIT
                : InfoMessage::ETextTypes::ALREADY_MAX_LIVES);
    else if (name == "ButtonEditNick")
        PopupManager::instance().Show("nickname",
            {this, [this](bool canceled) {
                 // The label is refreshed only when the popup was not canceled, and it takes the
                 // nickname from the profile.
                 if (!canceled)
                     Bind<Text>("ChatSubHeader/NickNameText")->setText(Profile::instance().server().nickname);
             }});
    else
        OnFormButtonClicked(name);
}

// The frame

void TeamsPanel::Update()
{
    // Unscaled time keeps the request timers running at real speed if the game's time is slowed or
    // paused. The coins below use scaled time instead.
    const float dt = Time::unscaledDeltaTime();
    m_listStableTimer += dt;
    m_listDurationCycleTimer += dt;
    m_searchedTeamsTimer += dt;
    m_chatDataTimer += dt;
    // Clearing the flag makes the timeout fire once per request. The request itself is not
    // withdrawn: an answer that comes after the 6 seconds is still taken if its query is in force,
    // and a successful one hides the unreachable panel again.
    if (m_didTryToGetData) {
        m_timeoutTimer += dt;
        if (m_timeoutTimer >= TIMEOUT_FOR_SHOW_PANEL) {
            m_didTryToGetData = false;
            Bind("ServerCantBeReachedPanel")->setActive(true);
        }
    }
    UpdateAskTimer();
    UpdateNextTeamLeagueUpdateTimer();
    CheckIfNeedToGetMoreTeamsToList();
    PollChat();
    m_coins->Update(Time::deltaTime());
    UpdateKeyboard();
}

// Page changes, swipes and membership

void TeamsPanel::UserScrolledToPanel(bool isTeams)
{
    // Reports only the change from out of view to in view, and only when a swipe caused it, so
    // repeated calls while the tab is visible are not counted.
    if (isTeams && !m_userScrolledToTeams && !didNotUsedSwipe) {
        AnalyticsManager::ReportEvent("uiInteraction",
            Json::Object({{"uiType", "swipe"}, {"uiLocation", object().name()}, {"uiName", "teamTab"}}));
    }
    m_userScrolledToTeams = isTeams;
    if (isTeams)
        ClickTab(Tab::LEFT);
}

// Lifts the button lock set by UserStartToScroll. Clearing didNotUsedSwipe makes the next arrival
// count as a swipe unless the main screen sets the flag again.
void TeamsPanel::UserEndToScroll()
{
    m_forceLockButtons = false;
    didNotUsedSwipe = false;
}

void TeamsPanel::OnStatusChanged(bool isOnline)
{
    InnerRefresh();
    if (isOnline)
        ClickTab(Tab::LEFT);
}

void TeamsPanel::OnJoinedTeam()
{
    // A player who has already set a name goes straight to the left tab. For others the nickname
    // popup comes first, and its callback takes no canceled flag, unlike the one for
    // ButtonEditNick. It saves the mark in the profile, so the next team joined does not ask
    // again.
    if (Profile::instance().server().isNameSetManual)
        return ClickTab(Tab::LEFT);
    PopupManager::instance().Show("nickname",
        {this,
            [this] {
                Profile::instance().server().isNameSetManual = true;
                Profile::Save();
                ClickTab(Tab::LEFT);
            }},
        {{"clearNameTextfield", true}});
}

void TeamsPanel::OnLeavedTeam()
{
    // The old team's chat is cleared before the left tab is rebuilt for a player without a team.
    ForceCleanChat();
    ClickTab(Tab::LEFT);
}

} // namespace rummage
