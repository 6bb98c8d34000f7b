// The one client of the game server: the token, the request that every feature sends through, and the operations on
// the player's account. Only what the team is owed (the won levels' results, the chat's answers, the gifts of the
// player's purchases) is kept and retried until the server takes it; elsewhere each caller decides what a failure
// means.
#pragma once

#include "backend/server/ServerReply.h"
#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/values/Json.h"
#include "profile/account/ProfileTeamResults.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace rummage {

class ServerManager : public ManagerBase, public Singleton<ServerManager> {
public:
    /// In seconds.
    static constexpr int DEFAULT_TIMEOUT = 4;

    using Callback = std::function<void(const ServerReply&)>;
    /// Takes a ResultCode.
    using CodeCallback = std::function<void(int code)>;

    /// What a level result counts towards.
    enum class GameMode { LEVELS = 0, TEAM_CHEST = 900, COMMUNITY_COLLECTION = 901 };

    /// The web shop knows the player by this customer id.
    static inline Event<const std::string&> OnWebshopAuthenticated;
    /// The server's final reply to a chat answer, by its code: 202 when it took it, for the first time or again, and
    /// a refusal otherwise. Raised before the save that forgets the answer.
    static inline Event<const TeamAnswer&, int> OnTeamAnswered;

    ServerManager();
    void Init() override;

    /// Posts the player's token and then the members of `body` to a ServerPath. The callback is called once, on a later
    /// frame, unless its owner has gone. It may be used before Init.
    void AddRequest(std::string_view path, const Json& body, const Owner& owner = {}, Callback callback = {},
        int timeout = DEFAULT_TIMEOUT);
    int activeRequests() const { return m_activeRequests; }

    static bool hasToken();
    /// The address of a ServerPath on the game server.
    static std::string EndpointUrl(std::string_view path);
    /// Whether the web shop has been told this device's user id.
    static bool isWebShopInitialized();
    /// For texts out of replies, where none may be spelt "null".
    static bool IsNullEmptyOrNullText(std::string_view text) { return text.empty() || text == "null"; }

    /// Asks for a new token, which is a new account. With `needToSendData` the level and nickname are sent to it.
    void GetToken(bool needToSendData);

    /// Gives the player a public id, under their nickname or a made-up one.
    void InitTeams(const Owner& owner = {}, std::function<void(int code, const std::string& nickname)> callback = {});

    // Without a token these three call back at once, with ERROR_RESPONSE_CLIENT.
    void UpdateNickName(const std::string& nickName, const Owner& owner, CodeCallback callback);
    void UpdateAvatar(int avatarId, const Owner& owner, CodeCallback callback);
    void UpdateFrame(int frameId, const Owner& owner, CodeCallback callback);

    /// Reports a won level. Does nothing without a token, and so does UpdateStreak. A result for the team chest or the
    /// community collection, whose `stars` are its keys or items, joins the saved team results instead: the caller's
    /// save keeps it, and it is sent from a later frame on until the server has taken it.
    void SendData(int level, int score, int stars, bool isFirstTry, GameMode mode = GameMode::LEVELS);
    void UpdateStreak(int days);
    void UpdateBadges(const Json& badges);
    /// Answers a chat entry: the answer joins the saved team results, which the caller's save keeps, and is sent from
    /// a later frame on until the server has taken it. False, and nothing changes, when one to that entry waits.
    bool QueueTeamAnswer(int reqId, TeamAnswer::Kind kind);
    /// Whether an answer to the chat entry waits for the server, so that it may not be answered again.
    static bool isAnswerWaiting(int reqId);
    /// Hands the mates the gift of a purchase: it joins the saved team results, which the caller's save keeps (the
    /// purchase's own), and is sent from a later frame on until the server has taken it, for the team that the player
    /// is in now. False, and nothing changes, when the same gift waits already. Without a server client it waits for
    /// the next one.
    static bool QueueTeamGift(TeamGift gift);

    /// The tester's cheats of the team league: both return at once, and no request is sent for them.
    void SendDataCheat(int /*levels*/) { }
    void UpdateLeagueCheat(int /*league*/) { }
    /// The game server is the staging one, by its address.
    static bool isStaging();

    /// A player's public profile: the reply's data, when its code is SUCCESS_RESPONSE_CLIENT.
    void RequestUserProfile(int userLightId, const Owner& owner, Callback callback);

private:
    void Update() override;
    void Post(std::string_view path, const Json& body, const Owner& owner, Callback callback, int timeout);
    void UpdatePlayer(std::string_view path, const Json& body, const Owner& owner, CodeCallback callback);

    void OnToken(const ServerReply& reply, bool needToSendData);
    void AppOpen();
    void OnAppOpen(const ServerReply& reply);
    void ReadPlayerData(const Json& teams);
    void UserHabits();
    void InitTeamsAndKeepNickname();
    void InitWebShop();
    void AuthWebShop();

    static Json LevelResult(int level, int score, int stars, bool isFirstTry, GameMode mode);
    void QueueTeamResult(int level, int score, int amount, GameMode mode);
    void SendTeamResults();
    void SendTeamAnswers();
    void SendTeamGifts();
    void OnTeamResultReply(const std::string& id, const ServerReply& reply);
    void OnTeamAnswerReply(int reqId, const ServerReply& reply);
    void OnTeamGiftReply(const std::string& key, const ServerReply& reply);

    int m_activeRequests = 0;
    /// Team results on their way, by id, chat answers, by the entry answered, and gifts, by their key.
    std::set<std::string> m_sendingResults;
    std::set<int> m_sendingAnswers;
    std::set<std::string> m_sendingGifts;
    /// Whether the team results are to be sent on the next frame: at start, after one was added, on reconnecting.
    bool m_areResultsDue = true;
    bool m_wasOnline = true;
    /// In seconds, since the team results were last sent.
    float m_sinceResultsSent = 0;
};

} // namespace rummage
