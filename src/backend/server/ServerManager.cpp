/*
 * Talks to the game server: gets the device a token, opens each run with it, and sends results and
 * profile changes. Init either opens the app with the stored token or asks for one, and a refused
 * token leads from OnAppOpen back to GetToken. Requests go through AddRequest, which adds the
 * token, and Post, which counts them and drops replies whose owner is gone; only the token request
 * uses Post directly. Replies are written to the profile first and then passed on to the hooks,
 * the web shop and the cloud sync, which rely on what has been stored.
 */
#include "backend/server/ServerManager.h"

#include "analytics/AnalyticsIdentity.h"
#include "app/strings/StringManager.h"
#include "backend/OperatingSystem.h"
#include "backend/cloud/SaveProgressManager.h"
#include "backend/server/ServerAddresses.h"
#include "backend/server/ServerHooks.h"
#include "backend/server/ServerPaths.h"
#include "base/EventSink.h"
#include "engine/Settings.h"
#include "engine/core/Log.h"
#include "engine/io/Crypto.h"
#include "engine/net/Http.h"
#include "engine/values/Random.h"
#include "engine/values/Strings.h"
#include "platform/Device.h"
#include "profile/Profile.h"
#include "profile/account/ProfileSaveProgress.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/purchases/ProfileWebShop.h"
#include "profile/social/ProfileTeams.h"

namespace rummage {

using namespace ResultCode;

namespace {

/// After every manager that its replies reach.
constexpr int INITIALIZATION_PRIORITY = 100;
constexpr const char* ENGINE_NAME = "rummage";
/// A new account is told the player's level once it is past this one.
constexpr int LAST_UNREPORTED_LEVEL = 5;

// Pairs each key of the reply's "habits" object with the profile field that takes it.
constexpr std::pair<const char*, std::string ProfileServer::*> HABITS[] = {
    {"userLocalHabitSegment", &ProfileServer::userLocalHabitSegment},
    {"userLocalMaxHabitSegment", &ProfileServer::userLocalMaxHabitSegment},
    {"userLocalEngagementSegment", &ProfileServer::userLocalEngagementSegment},
    {"userLocalPredictionPayer", &ProfileServer::userLocalPredictionPayer},
    {"userLocalSpendSegment", &ProfileServer::userLocalSpendSegment},
    {"userLocalVipSegment", &ProfileServer::userLocalVipSegment},
};

ProfileServer& Account()
{
    return Profile::instance().server();
}

int SavedLevel()
{
    return Profile::instance().progress().savedLevel;
}

const std::string& UserId()
{
    return AnalyticsIdentity::current().userID();
}

/// Proves to the server that this device owns its user id, which others may know: the id spells out only the start
/// of the device's identifier.
std::string WebShopKey()
{
    // The prefix ties the hash to this one use. Changing it would change the key of every device,
    // and the server would no longer see the one it was given before.
    return ToHex(Crypto::Sha256("webShop:" + Device::uniqueIdentifier()));
}

Json DescribeClient()
{
    return Json::Object({{"os_type", OperatingSystem::Name(Device::current())},
        {"os_version", OperatingSystem::Version(Device::current())}, {"cocos_engine", ENGINE_NAME},
        {"game_build", Device::current().appVersion}});
}

std::string NicknameOrDefault()
{
    if (!ServerManager::IsNullEmptyOrNullText(Account().nickname))
        return Account().nickname;
    // Padded to six digits, so a draw of 42 becomes "000042". Nothing is stored here, and until a
    // nickname is kept each call may return a different one.
    return StringManager::FormatString(
        "nicknamePopupDefaultName", fmt::format("{:06}", Random::shared().Range(1, 999'999)));
}

/// Throws when the reply is of no use.
void ApplyHabits(const ServerReply& reply)
{
    if (!reply.hasRecord())
        throw JsonError("the reply cannot be read");
    const Json& habits = reply.data["habits"];
    // A reply without habits is a normal answer: nothing changes and the slot is not called.
    if (!habits.isObject())
        return;

    bool hasAny = false;
    for (const auto& [key, field] : HABITS) {
        // A key that the reply leaves out keeps the value from before.
        if (habits.Has(key)) {
            Account().*field = habits[key].asString();
            hasAny = true;
        }
    }
    // An object with none of the known keys counts as invalid, and the raw text goes into the
    // warning that UserHabits reports.
    if (!hasAny)
        throw JsonError(reply.text);
    Profile::Save();
    ServerHooks::habitsReceived();
}

} // namespace

ServerManager::ServerManager()
{
    m_initializationPriority = INITIALIZATION_PRIORITY;
}

void ServerManager::Init()
{
    if (hasToken()) {
        AppOpen();
        UserHabits();
    } else {
        // With no token there is no account to open, so the level and the nickname are sent once
        // the token arrives.
        GetToken(true);
    }
    // Set without waiting for any reply; the requests above are still under way.
    m_initialized = true;
}

bool ServerManager::hasToken()
{
    return !Account().token.empty();
}

std::string ServerManager::EndpointUrl(std::string_view path)
{
    // The server is looked up for each request, so one named through UseServer applies from the
    // next request on.
    return fmt::format("{}/1.0.0/{}/{}", ServerAddresses::gameServer(), Settings::GAME_ID, path);
}

void ServerManager::AddRequest(
    std::string_view path, const Json& body, const Owner& owner, Callback callback, int timeout)
{
    // The token is read now, so a request already sent keeps the old token when a new one is
    // stored.
    Post(path, Json::Object({{"token", Account().token}}).SetAll(body), owner, std::move(callback), timeout);
}

void ServerManager::Post(std::string_view path, const Json& body, const Owner& owner, Callback callback, int timeout)
{
    ++m_activeRequests;
    Http::Send(this,
        {.url = EndpointUrl(path), .method = "POST", .body = body.Dump(), .timeout = static_cast<float>(timeout)},
        [this, owner, callback = std::move(callback)](const HttpResponse& response) {
            // Counted down even when the owner has gone, or the count would never return to zero.
            // It comes before the callback, which therefore no longer finds its own request in the
            // count.
            --m_activeRequests;
            if (callback && owner.isAlive())
                callback(ServerReply::Decode(response.status, response.body));
        });
}

bool ServerManager::isStaging()
{
    // An exact match of the text. It holds for a server named with a slash at its end too, since
    // UseServer strips that.
    return ServerAddresses::gameServer() == ServerAddresses::STAGING_GAME_SERVER;
}

// The flag is carried through to OnToken, where it decides whether the level and the nickname are
// sent for the new token.
void ServerManager::GetToken(bool needToSendData)
{
    const std::string& country = AnalyticsIdentity::current().countryCode;
    Json body = Json::Object(
        {{"advertisement_id", "test_id"}, {"appsflyer_id", ""}, {"bigquery_id", ""}, {"ios_cloud_id", ""}});
    body.SetAll(DescribeClient());
    body.SetAll(Json::Object({{"user_locale", country.empty() ? "unknown" : country}, {"git_specifier", ""},
        {"stratup", ""}, {"secret", Settings::APP_SECRET}}));
    // Sent by Post because there is no usable token to add yet.
    Post(
        ServerPath::GET_TOKEN, body, this,
        [this, needToSendData](const ServerReply& reply) { OnToken(reply, needToSendData); }, DEFAULT_TIMEOUT);
}

void ServerManager::OnToken(const ServerReply& reply, bool needToSendData)
{
    const std::string token = reply.data["token"].asString();
    // A success without a token is treated as a failure: the stored token stays as it was, and
    // nothing below runs.
    if (reply.code != SUCCESS_RESPONSE_CLIENT || token.empty())
        return;
    // Has to be stored before the calls below, because AddRequest takes the token from the
    // profile.
    Account().token = token;
    Account().friendlyId = reply.data["friendlyid"].asString();
    Profile::Save();

    if (needToSendData) {
        // Level 5 is not sent, level 6 is. The score and the stars are fixed at 1, as only the
        // level matters here.
        if (SavedLevel() > LAST_UNREPORTED_LEVEL)
            SendData(SavedLevel(), 1, 1, false);
        InitTeamsAndKeepNickname();
    }
    ServerHooks::tokenReceived.CallAll();
    // The shop knows the device by the account before, if at all, and purchases would go there.
    InitWebShop();
    // The app-open request is not sent again after a new token, so the permission is set here
    // instead of being read from its reply.
    SaveProgressManager::instance().SetPermission(SaveProgressManager::PERMISSION_NO_LOGIN);
}

void ServerManager::AppOpen()
{
    Json body = DescribeClient();
    body.SetAll(Json::Object({{"git_specifier", "none"}, {"stratup", "none"}, {"ios_cloud_id", ""}, {"user_locale", ""},
        {"affiliate", 1}, {"holiday_event", 1}}));
    AddRequest(ServerPath::APP_OPEN, body, this, [this](const ServerReply& reply) { OnAppOpen(reply); });
}

void ServerManager::OnAppOpen(const ServerReply& reply)
{
    // All three codes refuse the token, but only an unauthorized one also has the level and the
    // nickname sent again. The reply is not read any further.
    if (reply.code == UNAUTHORIZED_TOKEN_RESPONSE || reply.code == INVALID_TOKEN_RESPONSE
        || reply.code == TOKEN_NEEDS_REFRESH_RESPONSE)
        return GetToken(reply.code == UNAUTHORIZED_TOKEN_RESPONSE);
    if (reply.code != SUCCESS_RESPONSE_CLIENT)
        return;

    // Done before the record is checked, so a successful reply that cannot be read still reaches
    // the shop.
    if (isWebShopInitialized())
        AuthWebShop();
    else
        InitWebShop();
    if (!reply.hasRecord())
        return;

    const Json& data = reply.data;
    if (data["teams"].isObject())
        ReadPlayerData(data["teams"]);
    // An id of one character, such as "0", is passed over and the stored one stays.
    if (const std::string affiliateId = data["affiliate_id"].asString(); affiliateId.size() > 1)
        Account().affiliateId = affiliateId;
    ServerHooks::appOpen.CallAll(data);
    // Comes last because it starts a sync, which should find the reply's values already in the
    // profile. Without a permission in the reply no sync is started from here.
    if (data.Has("permission")) {
        SaveProgressManager::instance().SetAppOpenData(
            data["permission"].asString(), data["last_version"].asString(), data["last_updated"].asLong(-1));
    }
}

void ServerManager::ReadPlayerData(const Json& teams)
{
    const Profile& profile = Profile::instance();
    profile.teams().userLightId = teams["user_light_id"].asInt();
    profile.teams().teamId = teams["team_id"].asInt();
    // Zero means that the server has no team identity for the player yet. The request fills the id
    // in later, so the hooks below still see zero.
    if (profile.teams().userLightId == 0)
        InitTeamsAndKeepNickname();

    // The field's present value is the fallback, so a counter that the reply lacks is left as it
    // is.
    const auto read = [&](const char* key, int& field) { field = teams[key].asInt(field); };
    read("first_try_wins", Account().firstTimeWins);
    read("helps_sent", Account().helpSent);
    read("helps_received", Account().helpReceived);
    if (teams["streak"].isNumber())
        profile.player().setDaysStreakLogin(teams["streak"].asInt());
    // Read after the streak is set, so that the server's highest value has the last word.
    read("highest_streak", profile.player().maxDaysStreakLogin);

    ServerHooks::appOpenPlayer.CallAll(teams);
    if (teams.Has("avatar_url"))
        profile.saveProgress().setAvatarURL(teams["avatar_url"].asString());
    Profile::Save();
}

void ServerManager::UserHabits()
{
    const Json body = Json::Object({{"engine_user_id", ToLower(UserId())}});
    AddRequest(ServerPath::USER_HABITS, body, this, [](const ServerReply& reply) {
        // The catch also covers what the habitsReceived slot throws. A reply with another code is
        // ignored without a warning.
        try {
            if (reply.code == SUCCESS_RESPONSE_CLIENT)
                ApplyHabits(reply);
        } catch (const std::exception& failure) {
            EventSink::ReportWarning("invalidServerUserHabits", failure.what());
        }
    });
}

void ServerManager::InitTeams(const Owner& owner, std::function<void(int, const std::string&)> callback)
{
    // Drawn once and captured, so the callback gets the very name that was sent, even if it was a
    // random default.
    const std::string nickname = NicknameOrDefault();
    const Json body = Json::Object({{"nick", nickname}, {"level", SavedLevel()}, {"skip", 1}});
    // The request belongs to this manager and not to the caller, so the id is stored even if the
    // caller has gone. The caller's owner guards only the callback.
    AddRequest(ServerPath::INIT_TEAM, body, this, [owner, callback, nickname](const ServerReply& reply) {
        if (reply.hasRecord()) {
            Profile::instance().teams().userLightId = reply.data["user_light_id"].asInt();
            Profile::Save();
        }
        if (!callback || !owner.isAlive())
            return;
        // A success that cannot be read brought no id, so the caller is told of an error and gets
        // no nickname to keep.
        if (reply.isSuccess() && !reply.hasRecord())
            callback(ERROR_RESPONSE_CLIENT, "");
        else
            callback(reply.code, nickname);
    });
}

void ServerManager::InitTeamsAndKeepNickname()
{
    InitTeams(this, [](int code, const std::string& nickname) {
        // The name is kept only once the server has taken it. After a failure the profile stays as
        // it was, and a later try may draw another default.
        if (!IsSuccess(code) || nickname.empty())
            return;
        Account().nickname = nickname;
        Profile::Save();
    });
}

bool ServerManager::isWebShopInitialized()
{
    // Compares with the id in use now, so a changed user id counts as not initialised.
    return Profile::instance().webShop().idInitializedInServer == UserId();
}

void ServerManager::InitWebShop()
{
    // Cleared first, so if the request fails the shop counts as not initialised and the next
    // successful app-open tries again.
    Profile::instance().webShop().idInitializedInServer.clear();
    std::string bareId = ToLower(Trim(UserId()));
    // For example, " Ab_12-CD " is sent as "ab12cd".
    std::erase_if(bareId, [](char c) { return c == ' ' || c == '_' || c == '-'; });
    const Json body
        = Json::Object({{"user_engine_id", bareId}, {"nick", NicknameOrDefault()}, {"user_engine_key", WebShopKey()}});
    AddRequest(ServerPath::WEB_SHOP_INIT, body, this, [this](const ServerReply& reply) {
        if (!reply.isSuccess())
            return;
        // The id is stored as it stands and not in its bare form, because isWebShopInitialized
        // compares it with the unchanged user id.
        Profile::instance().webShop().idInitializedInServer = UserId();
        Profile::Save();
        AuthWebShop();
    });
}

void ServerManager::AuthWebShop()
{
    // Sends nothing itself: it hands the id to whoever listens to the event.
    OnWebshopAuthenticated.Raise(Profile::instance().webShop().idInitializedInServer);
}

void ServerManager::UpdatePlayer(std::string_view path, const Json& body, const Owner& owner, CodeCallback callback)
{
    const auto answer = [callback = std::move(callback)](const ServerReply& reply) {
        if (callback)
            callback(reply.code);
    };
    if (hasToken())
        AddRequest(path, body, owner, answer);
    else
        answer({ERROR_RESPONSE_CLIENT});
}

// Like the avatar and frame updates below, this only sends the value. The profile is left alone,
// and the caller learns the outcome from the code.
void ServerManager::UpdateNickName(const std::string& nickName, const Owner& owner, CodeCallback callback)
{
    UpdatePlayer(
        ServerPath::UPDATE_LIGHT_USER, Json::Object({{"nick", nickName}, {"skip", 1}}), owner, std::move(callback));
}

void ServerManager::UpdateAvatar(int avatarId, const Owner& owner, CodeCallback callback)
{
    UpdatePlayer(ServerPath::UPDATE_AVATAR, Json::Object({{"avatar", avatarId}}), owner, std::move(callback));
}

void ServerManager::UpdateFrame(int frameId, const Owner& owner, CodeCallback callback)
{
    UpdatePlayer(ServerPath::UPDATE_FRAME, Json::Object({{"frame", frameId}}), owner, std::move(callback));
}

void ServerManager::SendData(int level, int score, int stars, bool isFirstTry, GameMode mode)
{
    // Other modes are queued whether or not there is a token.
    if (mode != GameMode::LEVELS)
        return QueueTeamResult(level, score, stars, mode);
    // Without a token the result is not kept for later. Once a first token arrives, OnToken sends
    // the saved level instead.
    if (hasToken())
        AddRequest(ServerPath::SEND_DATA, LevelResult(level, score, stars, isFirstTry, mode));
}

Json ServerManager::LevelResult(int level, int score, int stars, bool isFirstTry, GameMode mode)
{
    // The entry is filed under the level saved in the profile at this moment, while the level
    // passed in goes inside it. The report after a new token uses the saved level for both.
    const Json result = Json::Object(
        {{"level", level}, {"score", score}, {"stars", stars}, {"highest_lvl", 1}, {"first_try", isFirstTry ? 1 : 0}});
    return Json::Object({{"lastsync", "Z"}, {"totallevel", 1}, {"gamemode", static_cast<int>(mode)},
        {"is_chest", mode == GameMode::LEVELS ? 0 : 1},
        {"levels", Json::Object({{std::to_string(SavedLevel()), result}})}});
}

void ServerManager::UpdateStreak(int days)
{
    if (!hasToken())
        return;
    AddRequest(ServerPath::UPDATE_STREAK, Json::Object({{"streak", days}}), this, [](const ServerReply& reply) {
        // Only the accepted code counts here. A failure is logged and the streak is not sent again
        // from here.
        if (reply.code != ACCEPTED_RESPONSE_CLIENT)
            Log::Warning("Failed to update login streak");
    });
}

void ServerManager::UpdateBadges(const Json& badges)
{
    // No callback is given, so a failure goes unnoticed by the caller.
    AddRequest(ServerPath::UPDATE_BADGES, Json::Object({{"badges", badges}}));
}

void ServerManager::RequestUserProfile(int userLightId, const Owner& owner, Callback callback)
{
    AddRequest(ServerPath::USER_PROFILE, Json::Object({{"user_light_id", userLightId}}), owner, std::move(callback));
}

} // namespace rummage
