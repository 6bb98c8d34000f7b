// The one long-lived service of teams: whether they are locked, active or offline, the player's membership, the
// timers that pace the team service, the weekly league of the player's team, and every request to the team service
// with what its reply changes. The chat's cache, join requests and the lives inbox are its parts too, each in a file
// of its own. Other features follow membership through the static events and read `teamId` and `userLightId`.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "features/teams/TeamRecords.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

class Json;
class RectTransform;
struct ChatReadContext;
struct TeamEndpoint;
struct TeamReply;

enum class TeamsStatus { LOCKED, ACTIVE, OFFLINE };

class TeamsManager : public TimedFeatureManager<TeamsStatus>, public Singleton<TeamsManager> {
public:
    /// Seconds.
    static constexpr float INBOX_CALL_INTERVAL = 60;
    static constexpr float READ_TEAM_CALL_INTERVAL = 60;
    static constexpr float READ_JOIN_PENDINGS_CALL_INTERVAL = 2;
    static constexpr TimeSpan DURATION_TIME_FOR_TEAM_LEAGUE_UPDATE = TimeSpan::FromDays(7);
    static constexpr int MAX_SEARCH_RESULTS_PER_REQUEST = 50;
    static constexpr int MAX_SEARCH_RESULTS_TOTAL = 500;
    /// Lives asked for by default.
    static constexpr int DEFAULT_DESIRED = 5;
    static constexpr int NEW_MAX_LEAGUES = 6;
    static constexpr int OLD_MAX_LEAGUES = 5;
    /// Life vouchers that a player may hold and still ask, and those under which a team mate's life is kept.
    static constexpr int MAX_VOUCHERS_TO_ASK = 10;
    static constexpr int MAX_VOUCHERS_FOR_HELPS = 15;

    enum class ChatAction { CREATE, EDIT, DELETE };
    /// A change of the cache that the chat rows have yet to follow; the entry is named by its id.
    struct ChatChange {
        uint64_t entryId = 0;
        ChatAction action = ChatAction::CREATE;
    };
    struct PrivateTeamMyPendingRequest {
        int requestId = 0;
        int teamId = 0;
        std::string status;
    };

    /// A create or a join has succeeded: `teamId` is the new team's.
    static inline Event<> OnJoined;
    /// The player is no longer in the team: a leave, the start of a switch, or the server's not-in-team answer.
    static inline Event<> OnLeaved;
    /// A life has been given to a team mate.
    static inline Event<> OnHelpSent;
    /// At the end of every chat read, with the new `chatRequestsFromTeamValue`.
    static inline Event<int> OnUpdateHelpsAmountAvailable;
    /// The chat cache has been emptied; the rows go with it.
    static inline Event<> OnForceCleanChat;
    /// Features that keep state for the whole team should ask the server again.
    static inline Event<> OnTeamRefreshWanted;

    TeamsManager() : TimedFeatureManager("teams") { }

    void Init() override;

    // Status and configuration

    /// The saved level, counted from 0, has reached `minimumLevel`; teams have no switch of their own.
    bool isUnlocked() const override { return hasReachedUnlockLevel(); }
    /// "teams.minimumLevel" minus 1: counted from 0, as the saved level is.
    int minimumLevel() const { return unlockLevel() - 1; }
    /// "teams.teamRecommendationEnabled": the invitation suggests teams rather than opening the search.
    bool isTeamRecommendationEnabled() const;
    /// "teams.lockedMax5Leagues": the top league is the fifth.
    bool islockedMax5Leagues() const;
    /// The number of the top league.
    int maxLeauge() const { return islockedMax5Leagues() ? OLD_MAX_LEAGUES : NEW_MAX_LEAGUES; }

    // Membership

    /// 0 when not in a team. The setter writes the profile without saving.
    static int teamId();
    static void setTeamId(int id);
    /// The player's id in the team service; 0 until the server gave one.
    static int userLightId();
    static void setUserLightId(int id);
    /// UTC; the minimum date when not in a team.
    static DateTime joinTime();

    /// The last read of the player's own team: all zero until the first and after leaving.
    const ReadTeamResponse& myTeamDetails() const { return m_myTeamDetails; }
    /// The last read of another team by its id.
    const ReadTeamResponse& currTeamDetails() const { return m_currTeamDetails; }
    /// The team that the screens show: the tab shows the player's own there.
    void setCurrTeamDetails(const ReadTeamResponse& team) { m_currTeamDetails = team; }
    /// A join from a team's popup takes the team as it was shown until the next read.
    void setMyTeamDetails(const ReadTeamResponse& team) { m_myTeamDetails = team; }
    /// The player owns the team last read as its own.
    bool isUserTeamLeader() const;
    /// Open teams take anyone who has the level; private ones take requests.
    bool isMyTeamPublic() const { return IsPublic(m_myTeamDetails); }
    bool isCurrentTeamPublic() const { return IsPublic(m_currTeamDetails); }
    /// Until the weekly roll after the last one, on the server's clock; zero once it is due.
    TimeSpan timeRemainingForNextLeagueUpdate() const;

    /// More than 4 hours since the last ask, and fewer than 10 vouchers held.
    bool CanAskForLives() const;
    /// On the server's local clock since the last ask.
    TimeSpan TimeFromLastAskForLives() const;
    /// When the player last asked; the teams panel writes it.
    static void setLastAskedForLivesTime(DateTime time);

    /// Ends the membership locally: join time cleared and `OnLeaved` raised. The caller sets `teamId`.
    void ForceOnLeavedTeam();
    /// After a cloud restore: the status again and, for a player in a team, its record and chat.
    void RefreshData();
    /// For the server's not-in-team answer 466: ends the membership locally and says true; false for any other code.
    bool CheckIfNotInTeamCode(int code);

    // The home screen

    /// The invitation to teams shows once, at the teams level.
    bool IsGoingToShowPopup() const;
    /// Takes the invitation's turn once, and records it.
    bool HandlePopup() override;
    /// A league change waits, and the player has been in the team for a whole league week.
    bool IsGoingToMoveToTeamsPanel() const;
    /// Takes the league change's turn once; the overlay plays from `fromTeamLeague` to `toTeamLeague`.
    bool HandleMoveToTeamsPanel();
    bool teamLeagueHasBeenUpdated() const { return m_teamLeagueHasBeenUpdated; }
    int fromTeamLeague() const { return m_fromTeamLeague; }
    int toTeamLeague() const { return m_toTeamLeague; }

    // Layout of the team screens

    /// Gives a chat row the height of its bubble, which grows with its words.
    static void FitChatParentScale(RectTransform& background, RectTransform& parent);

    // Analytics

    /// "teamLeagueID" and "teamLeague" of the player's team.
    Json GetAnalyticsParams() const;
    /// Those of GetAnalyticsParams after a standard level, for a player in a team.
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;

    // Teams and membership on the server. A callback ends with its owner; an empty one is not called.

    /// -1 without a token or for a reply that cannot be read; 231 for a refused name, 230 for a refused description.
    void CreateTeam(const std::string& teamName, const std::string& description, int badge, int requiredLevel,
        bool isPrivate, Callback<int> callback);
    /// The owner's change of its team; the name stays. The callback gets the code, 230 for a refused description.
    void UpdateTeam(
        const std::string& description, int badge, int requiredLevel, bool isPrivate, Callback<int> callback);
    /// The owner takes the member of that light id out of the team.
    void Kick(Callback<bool> callback, int userId);
    /// Success ends the membership.
    void LeaveTeam(Callback<bool> callback);
    /// A private team records a request instead: success, the team unchanged. With `isSwitchingTeams` the old team is
    /// left first.
    void JoinTeam(Callback<bool, int> callback, int teamId, bool isSwitchingTeams);
    /// Teams whose names hold the term, from `offset`, at most 50 a page.
    void SearchTeam(
        Callback<bool, const std::vector<SearchTeamEntryResponse>&> callback, const std::string& term, int offset);
    /// Teams suggested for the player's level.
    void SearchTeamList(Callback<bool, const std::vector<SearchTeamEntryResponse>&> callback, int offset);
    /// Team 0 is the player's own. With `checkInterval`, nothing is sent, nor called back, within 60 seconds of
    /// active time of the last read.
    void ReadTeam(Callback<bool, const ReadTeamResponse&> callback, int teamId, bool checkInterval);

    // Join requests

    /// The player's own requests to private teams; nothing is sent, nor called back, within 2 seconds of the last.
    void ReadMyJoinPendings(Callback<bool, int, const std::vector<JoinUserPendingsResponse>&> callback);
    void AddPrivateTeamPendingRequest(const JoinUserPendingsResponse& data);
    /// Kept by the screens that read them.
    std::vector<PrivateTeamMyPendingRequest>& myPendingRequests() { return m_myPendingRequests; }
    /// Requests to join the player's private team, as the last chat read found them.
    const std::vector<JoinTeamPendingsResponse>& pendingJoinRequests() const { return m_pendingJoinRequests; }
    /// Its second value is null when the read failed or found none.
    void ReadTeamJoinPendings(Callback<bool, const std::vector<JoinTeamPendingsResponse>*> callback);
    /// The owner's answer to a request to join; the next chat read lists what is left.
    void AcceptPendingRequest(int requestId, Callback<bool> callback);
    void DeclinePendingRequest(int requestId, Callback<bool> callback);

    // The chat

    /// Up to `limit` entries updated after `lastUpdatedGreater` (unix milliseconds); 0 reads all and rebuilds the
    /// cache. The callback gets the entries as read and, for the leader of a private team, its join requests.
    void TeamChatRead(
        Callback<bool, const std::vector<TeamChatReadEntryResponse>&, const std::vector<JoinTeamPendingsResponse>*>
            callback,
        int limit, int64_t lastUpdatedGreater);
    /// Looks only at open asks, gifts and chest notes: closes the asks that have gone and counts the badge again.
    void TeamChatReadOnlyAsks(Callback<bool, const std::vector<TeamChatReadEntryResponse>&> callback);
    /// Empties the cache and the badge, and has the chat read again.
    void CleanAllChat();
    /// The code of the reply; -1 when the player turned out to be in no team.
    void TeamChatPost(Callback<int> callback, const std::string& message);
    /// Asks the team for `desired` lives; true only for 202.
    void TeamChatAskFor(Callback<bool> callback, int desired);
    /// Gives one life to a mate's ask, which waits in the save that the caller makes with its coin until the server
    /// takes it, and raises OnHelpSent then. False, and nothing is given, while a give to that ask waits.
    bool TeamChatGive(int reqId);
    /// Claims the player's share of a mate's sale gift, sent until the server takes it; false when it already waits.
    bool TeamChatClaimSale(int reqId);
    /// Gifts every other member of the team unlimited lives, for a sale bought in the period that began at
    /// `periodStart` (UTC): the gift waits in the caller's save, the purchase's, until the server takes it, which it
    /// does once for each offer and period.
    void TeamChatPostSale(int offerType, int unlimitedLivesAmount, DateTime periodStart);
    /// Tells the team that the player has done the day's team missions, until the missions reset (the profile's).
    void TeamChatPostAction();
    /// Claims the key of a mate's note that it has done the day's team missions; the claim waits in the caller's
    /// save until the server takes it. False, and nothing is claimed, while a claim of that note waits.
    bool TeamChatClaimAction(int reqId);
    /// Reports a mate's message; nothing is answered.
    void TeamChatReportAbuse(int reqId);
    /// An owner's note of keys, which no screen posts.
    void TeamChatAdminPost(int keysAmount);

    /// Oldest last; position 0 is where the newest go.
    const std::vector<TeamChatReadEntryResponse>& cachedTeamChatData() const { return m_chat; }
    /// The changes that the chat rows have yet to follow, oldest first. The rows take them all at once.
    std::vector<ChatChange> TakeChatChanges() { return std::exchange(m_chatChanges, {}); }
    const std::vector<ChatChange>& actionsOnChat() const { return m_chatChanges; }
    /// The entry of that id, or null.
    const TeamChatReadEntryResponse* FindChatEntry(uint64_t id) const;
    /// Its place in the cache, or none.
    std::optional<size_t> PositionOf(uint64_t id) const;
    /// Puts an entry of the player's own at `position`, or at the end when the cache is shorter; says its id. It queues
    /// no change: the caller makes its row.
    uint64_t InsertLocalEntry(TeamChatReadEntryResponse entry, size_t position = 0);
    /// Takes an entry out of the cache, once its row has gone.
    void RemoveChatEntry(uint64_t id);

    /// A mate's note that it has done the day's team missions, whose key the player may claim: the team's goal runs,
    /// the player was in the team before the missions' day began, and has not claimed it.
    bool CanClaimKey(const TeamChatReadEntryResponse& message) const;

    /// The badge: asks that the player may help, rewards it may claim and requests to its private team.
    int chatRequestsFromTeamValue() const { return m_chatRequestsFromTeamValue; }
    /// One of them has been answered.
    void ReduceChatRequestsFromTeamValue()
    {
        m_chatRequestsFromTeamValue = std::max(0, m_chatRequestsFromTeamValue - 1);
    }
    bool forceChatReadCall = false;
    bool isMyAskLivesActive = false;

    // The lives inbox and the player's filters of the chat

    /// Decides, once an active frame, whether to read the storage of lives given to the player.
    void UpdateInbox();
    /// Reads what mates left for the player, in a team only, and acknowledges the lives after the callback.
    void StorageRead(std::function<void(bool, const std::vector<StorageReadEntryResponse>&)> callback);
    /// Acknowledges the lives among `data`; other entries are passed over.
    void StorageAccept(const std::vector<StorageReadEntryResponse>& data);
    /// Turns each life not yet received into a voucher.
    void HanldeStorageRead(bool success, const std::vector<StorageReadEntryResponse>& data);
    /// The ids of lives received, kept until the server holds none of them; each changes the save at once.
    static bool IsStorageLiveAlreadyExists(int respId);
    static void MarkGotStorageLive(int respId);
    static void RemoveAllStorageLives();
    /// Light ids whose messages the player does not see; saved at once.
    static void BlockUser(int uid);
    static void UnblockUser(int uid);
    static bool IsUserBlocked(int uid);
    /// A message that the player took out of its own view; saved at once.
    static void RemoveChatMessage(int reqId);
    static bool IsChatMessageRemoved(int reqId);

private:
    bool isRefreshDue() const override { return false; }
    void RefreshOnline(bool /*force*/) override { SetStatus(Status::ACTIVE); }
    void Lock() override;
    bool isReadyToUnlock() const override { return hasReachedUnlockLevel(); }
    void OnProfileRestored(bool success) override
    {
        if (success)
            RefreshData();
    }
    void Update() override;

    static bool IsPublic(const ReadTeamResponse& team);
    /// Posts the values of the endpoint's keys after the player's token; `handle` reads the reply, after the
    /// not-in-team test.
    void Send(
        const TeamEndpoint& endpoint, std::initializer_list<Json> values, std::function<void(const TeamReply&)> handle);

    void SyncTeamLeagueChange(const ReadTeamResponse& data);
    void ReportTeamLeagueEvent() const;
    void OnJoinReply(const TeamReply& reply, bool isSwitchingTeams, const Callback<bool, int>& callback);
    void OnTeamRead(const TeamReply& reply, int teamId, const Callback<bool, const ReadTeamResponse&>& callback);
    void SetJoined(int team, int lightId);
    void SetLeft();

    void OnChatRead(const TeamReply& reply, const ChatReadContext& read,
        const Callback<bool, const std::vector<TeamChatReadEntryResponse>&,
            const std::vector<JoinTeamPendingsResponse>*>& callback);
    void OnAsksRead(
        const TeamReply& reply, const Callback<bool, const std::vector<TeamChatReadEntryResponse>&>& callback);
    ChatReadContext ReadContext(int64_t lastUpdatedGreater) const;
    /// Places one entry of a read, and says what it adds to the badge.
    int Place(TeamChatReadEntryResponse entry, size_t index, const ChatReadContext& read);
    void Insert(TeamChatReadEntryResponse entry, size_t position);
    void Replace(size_t position, TeamChatReadEntryResponse entry);
    void FinishChatRead(int count, const std::vector<TeamChatReadEntryResponse>& entries,
        const Callback<bool, const std::vector<TeamChatReadEntryResponse>&,
            const std::vector<JoinTeamPendingsResponse>*>& callback);

    ReadTeamResponse m_myTeamDetails;
    ReadTeamResponse m_currTeamDetails;
    std::vector<PrivateTeamMyPendingRequest> m_myPendingRequests;
    std::vector<JoinTeamPendingsResponse> m_pendingJoinRequests;
    std::vector<TeamChatReadEntryResponse> m_chat;
    std::vector<ChatChange> m_chatChanges;
    uint64_t m_lastEntryId = 0;
    int m_chatRequestsFromTeamValue = 0;

    bool m_teamLeagueHasBeenUpdated = false;
    int m_fromTeamLeague = 0;
    int m_toTeamLeague = 0;

    float m_readTeamTimer = 0;
    float m_readJoinPendingsTimer = 0;
    float m_inboxTimer = 0;
    bool m_inboxCalledFirstTime = false;
    bool m_forceInboxCallOnce = false;
};

} // namespace rummage
