// The teams tab of the main screen: locked, offline, or three tabs. Out of a team they are the list of teams to join,
// the create form and the search by name; in one, the team's chat, the team with its league, and the search. It never
// builds a request itself: everything goes through TeamsManager. Its parts are in the files of this folder, by tab.
#pragma once

#include "app/windows/Panel.h"
#include "engine/core/Ref.h"
#include "features/teams/TeamRecords.h"
#include "features/teams/panel/ChatCoins.h"
#include "features/teams/panel/TeamForm.h"
#include "features/teams/rows/RecyclableScrollerTeamsList.h"
#include "platform/OnScreenKeyboard.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

class InfoMessage;
class InputField;
class RecyclingList;
class TeamBadgeElement;
class TeamMemberListElement;
class Text;
class Tweener;

class TeamsPanel : public Panel {
public:
    /// The promotion threshold of the top league.
    static constexpr int LAST_LEAGUE_UP_THRESHOLD_INDICATOR = 999999999;
    static constexpr int SUGGESTED_TEAMS_COUNT = 3;
    /// Seconds before an unanswered first page shows the server as unreachable.
    static constexpr float TIMEOUT_FOR_SHOW_PANEL = 6;
    /// Seconds between chat reads while the tab is in view, and otherwise.
    static constexpr float CHAT_SHORT_REFRESH_TIME = 7;
    static constexpr float CHAT_LONG_REFRESH_TIME = 200;
    /// Every so many reads of the chat, one asks only for the open asks.
    static constexpr int ONLY_ASKS_EVERY = 5;
    /// Seconds that the first page of the list is kept.
    static constexpr float SEARCHED_TEAMS_CACHE_TIME = 30;

    /// What the main screen hands over: where coins fly to, what sparks when they arrive, and the navigation bar's
    /// count of open asks.
    struct Setup {
        std::function<void()> onCoinSpark;
        std::function<Vec3()> coinBarPosition;
        std::function<void()> onReduceLivesRequestsNotification;
        std::function<void()> onUserAsksForHelpNotification;
    };

    enum class Tab { LEFT, MIDDLE, RIGHT };

    void Init(Setup setup);
    void Show(const Params& params) override;
    void Hide() override;
    void Refresh() override;
    /// No popup and no busy overlay, the tab is in view and not being swiped.
    bool IsInputEnabled() const override;

    void UserScrolledToPanel(bool isTeams);
    void UserStartToScroll() { m_forceLockButtons = true; }
    void UserEndToScroll();
    /// Set by the main screen when a button, not a swipe, brought the tab into view.
    bool didNotUsedSwipe = false;

    /// Rebuilds the tab's content.
    void ClickTab(Tab tab);
    /// "teams.teamsSuggestionEnabled".
    static bool IsSuggestedTeamsActive();

    /// The coins on their way from the chat, for a test.
    const ChatCoins& coins() const { return *m_coins; }

private:
    void Update() override;
    bool InnerRefresh();
    void OnButtonClicked(const std::string& name);
    void OnStatusChanged(bool isOnline);
    void OnJoinedTeam();
    void OnLeavedTeam();
    void HideAll();
    /// The line under the tabs, from the strings.
    void ShowHeaderText(std::string_view id);
    void LabelTabs();

    // The list, the suggestions and the search
    void OpenTeamsList();
    void OpenSearchTab();
    void RequestFirstPage();
    void ClearTeamsList();
    void OnSearchTeamResults(bool success, const std::vector<SearchTeamEntryResponse>& teams);
    void OnSearchBarResults(bool success, const std::vector<SearchTeamEntryResponse>& teams);
    void RefreshSuggestedTeamsContainer(const std::vector<SearchTeamEntryResponse>& teams);
    void SearchByName();
    void CheckIfNeedToGetMoreTeamsToList();
    void ReadMyJoinPendings();
    /// Runs `answer` only while the query that asked for it is still the one in force.
    using SearchAnswer = void (TeamsPanel::*)(bool, const std::vector<SearchTeamEntryResponse>&);
    Callback<bool, const std::vector<SearchTeamEntryResponse>&> Current(SearchAnswer answer);

    // The player's team
    void OpenMyTeam();
    void OnReadMyTeamResults(bool success, const ReadTeamResponse& team);
    void ShowLeague(const ReadTeamResponse& team);
    void BuildMemberRows(const ReadTeamResponse& team);
    void HandleShowWinsOrLevelsDetails();
    void UpdateNextTeamLeagueUpdateTimer();
    void ClearTeamMembersList();
    void HideMemberMenusBut(const TeamMemberListElement* keep);

    // The chat
    void InitChat();
    void HandleChatPanel();
    void ShowChatHeader(const ReadTeamResponse& team);
    void PollChat();
    void OnReadChatResults(bool success);
    void CreateChatElement(const TeamChatReadEntryResponse& entry);
    void EditChatElement(const TeamChatReadEntryResponse& entry, Object& row);
    void PlaceChatRows();
    void ClearAllPendingJoinRequests();
    void ForceCleanChat();
    void CreateChatMessage(const std::string& text);
    void CreateAndOverrideAsk();
    void RemoveMyLastChatMessage(const std::string& text);
    void RemoveMyCurrentAsk();
    void RemoveEntryAndRow(uint64_t entryId);
    void WriteMessage();
    /// Sends what the device's keyboard took, once the player is done with it.
    void UpdateKeyboard();
    void SendChatMessage(const std::string& text);
    void OnSendMessageClosed(const std::string& text);
    void ScaleChatScrollToMaximumSize();
    void AskForLives();
    void UpdateAskTimer();
    void ReportAskEvent(int reqId);
    void GiveHelp(int reqId, Object& row);
    void HideMessageOptionsBut(const Object* keep);
    void ToggleFilter();
    void ShowOopsPopup() const;
    Object* RowOf(uint64_t entryId) const;

    // The create and edit forms
    void InitForms();
    /// Puts "?" for each character typed into the input that its label cannot draw.
    void ShowOnlyDrawableCharacters(InputField& input);
    void OnFormButtonClicked(const std::string& name);
    void OpenCreateForm();
    void OnTeamInfoClosed(bool canceled);
    void CreateTeam();
    void TryToCreateTeam();
    void OnCreateAnswer(int code);
    void ReportCreateTeamEvent();
    void SaveTeam();

    Setup m_setup;
    bool m_userScrolledToTeams = false;
    bool m_forceLockButtons = false;
    Tracked m_shown; ///< What Show subscribes until Hide.

    // The list
    bool m_didTryToGetData = false;
    float m_timeoutTimer = 0;
    float m_listStableTimer = 0;
    float m_listDurationCycleTimer = 0;
    float m_searchedTeamsTimer = 0;
    std::optional<std::vector<SearchTeamEntryResponse>> m_cachedSearchedTeams;
    int m_teamsListOffset = 0;
    std::optional<std::string> m_lockedSearchedText;
    /// Counts the queries; an answer to an earlier one than the one in force is dropped.
    int m_queryGeneration = 0;
    int m_createTeamPrice = 0;
    RecyclableScrollerTeamsList m_teamListDataSource;
    RecyclableScrollerTeamsList m_teamsSuggestionDataSource;
    Ref<RecyclingList> m_teamsList;
    Ref<RecyclingList> m_suggestedList;
    Ref<InputField> m_searchInput;

    // The player's team
    bool m_showWins = false;
    bool m_didUpdateBadges = false;
    std::vector<TeamMemberEntry> m_orderingDataByLevels;
    std::vector<TeamMemberEntry> m_orderingDataByWins;

    // The chat
    float m_chatDataTimer = 0;
    int m_onlyAskRequestCounter = 0;
    int64_t m_lastUpdatedGreater = 0;
    bool m_systemMessagesFilterIsActive = true;
    bool m_chatScrollIsMaxSize = false;
    std::shared_ptr<OnScreenKeyboard::Session> m_keyboard;
    bool m_needToReportAskEvent = false;
    /// The row of each chat entry that has one, by the entry's id.
    std::vector<std::pair<uint64_t, Ref<Object>>> m_chatRows;
    Ref<Object> m_chatContainer;
    Ref<InfoMessage> m_askInfo;
    std::unique_ptr<ChatCoins> m_coins;

    // The forms
    std::unique_ptr<TeamForm> m_createForm;
    std::unique_ptr<TeamForm> m_editForm;
};

} // namespace rummage
