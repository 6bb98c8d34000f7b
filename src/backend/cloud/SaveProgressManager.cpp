/*
 * Signs the player in with a social network and keeps the profile in step with a copy on the
 * server. SetState enters a step that sends a request or waits for the native sign-in, and the
 * answer calls it again with the next, until Finish raises OnSyncFinished. A sign-in passes
 * through a native and a server step and then downloads. A plain sync asks for the permission if
 * it is unknown, compares update stamps, and downloads or uploads. Pending requests belong to
 * m_step, which is ended before each new step.
 */
#include "backend/cloud/SaveProgressManager.h"

#include "backend/Version.h"
#include "backend/cloud/CloudPayload.h"
#include "backend/cloud/SignInProvider.h"
#include "backend/server/ServerManager.h"
#include "backend/server/ServerPaths.h"
#include "base/EventSink.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "profile/Profile.h"
#include "profile/account/ProfileSaveProgress.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/purchases/ProfilePurchases.h"

namespace rummage {

namespace {

using State = SaveProgressManager::State;

constexpr int SIGN_IN_REQUEST_TIMEOUT = 8;

// The two steps of one network's sign-in and the server path of the second. While m_state equals
// serverState, the server has not yet accepted the sign-in.
struct SignInRoute {
    State nativeState;
    State serverState;
    const char* path;
};

/// By SocialNetwork.
constexpr SignInRoute SIGN_IN_ROUTES[] = {
    {State::NATIVE_APPLE_SIGN_IN, State::SERVER_APPLE_SIGN_IN, ServerPath::APPLE_SIGN_IN},
    {State::NATIVE_GOOGLE_SIGN_IN, State::SERVER_GOOGLE_SIGN_IN, ServerPath::GOOGLE_SIGN_IN},
    {State::NATIVE_FACEBOOK_SIGN_IN, State::SERVER_FACEBOOK_SIGN_IN, ServerPath::FACEBOOK_SIGN_IN},
};

// The network is used as an index without a range check, so a new one needs its row at the
// matching position.
const SignInRoute& RouteOf(SocialNetwork network)
{
    return SIGN_IN_ROUTES[static_cast<size_t>(network)];
}

bool AllowsSync(std::string_view permission)
{
    return permission == "google" || permission == "ios" || permission == "facebook";
}

ProfileSaveProgress& Stored()
{
    return Profile::instance().saveProgress();
}

int SavedLevel()
{
    return Profile::instance().progress().savedLevel;
}

/// After a sign-in the cloud copy's entry stays, but for what this device has just learnt.
void KeepSignIn(const ProfileSaveProgress& before, SocialNetwork network)
{
    // By now `stored` holds the cloud's entry and `before` this device's. After a Google sign-in,
    // only the Google flag is put back here, while the Apple and Facebook values stay the cloud's.
    ProfileSaveProgress& stored = Stored();
    switch (network) {
    case SocialNetwork::APPLE: stored.appleUserID = before.appleUserID; break;
    case SocialNetwork::GOOGLE: stored.isGoogleSignedIn = before.isGoogleSignedIn; break;
    case SocialNetwork::FACEBOOK: stored.isFacebookSignedIn = before.isFacebookSignedIn; break;
    }
    if (network == SocialNetwork::FACEBOOK || stored.socialUID == before.socialUID)
        stored.setAvatarURL(before.avatarURL());
}

} // namespace

SaveProgressManager::SaveProgressManager() = default;
SaveProgressManager::~SaveProgressManager() = default;

void SaveProgressManager::Init()
{
    // Facebook's is always made: remote configuration may switch it on later.
    for (EType type : {EType::APPLE, EType::GOOGLE, EType::FACEBOOK}) {
        if (type == EType::FACEBOOK || IsAvailable(type))
            m_providers[static_cast<size_t>(type)] = SignInProvider::Create(type);
    }
    // A download that is still on its way must not bring a deleted profile back.
    Profile::instance().OnPreReset.Subscribe(this, [this] {
        // At rest there is nothing to stop, and a reset would still raise OnSyncFinished as a
        // failure.
        if (!isAtRest())
            ResetSyncState();
    });
    // Uses data that SetAppOpenData received before Init; once m_initialized is set, that method
    // handles its data itself.
    HandleAppOpenData();
    m_initialized = true;
}

void SaveProgressManager::Update()
{
    for (const auto& provider : m_providers) {
        if (provider)
            provider->OnUpdate();
    }
}

bool SaveProgressManager::IsEnabled()
{
    return Config::instance().GetValue("saveProgress.enabled", false);
}

bool SaveProgressManager::IsAvailable(EType type)
{
    if (type == EType::FACEBOOK)
        return Config::instance().GetValue("saveProgress.facebookEnabled", false);
    const Device::Platform platform = Device::current().platform;
    return platform == Device::Platform::IOS || (type == EType::GOOGLE && platform == Device::Platform::ANDROID);
}

bool SaveProgressManager::showSettingsButton()
{
    return IsEnabled() && (IsAvailable(EType::GOOGLE) || IsAvailable(EType::FACEBOOK));
}

bool SaveProgressManager::IsConnected(EType type) const
{
    return ProviderOf(type) && ProviderOf(type)->IsSignedIn();
}

bool SaveProgressManager::CanSync() const
{
    // An empty permission means not known yet, not refused: Sync then asks for it first.
    return IsEnabled() && (m_permission.empty() || AllowsSync(m_permission)) && isAtRest();
}

void SaveProgressManager::TrySync()
{
    if (CanSync())
        Sync(std::nullopt);
}

void SaveProgressManager::SendData()
{
    SetState(State::SEND_DATA);
}

void SaveProgressManager::Connect(EType type)
{
    if (m_syncInProgress)
        return;
    // Must be set before SetState, which can finish at once, for example without a token. Finish
    // clears it; set afterwards, it would stay true and block later calls.
    m_syncInProgress = true;
    m_loginProvider = type;
    SetState(RouteOf(type).nativeState);
}

void SaveProgressManager::Disconnect(EType type)
{
    if (m_syncInProgress && type == m_loginProvider)
        ResetSyncState();
    if (SignInProvider* provider = ProviderOf(type))
        provider->SignOut();
}

void SaveProgressManager::ResetSyncState()
{
    SetState(State::ERROR);
}

void SaveProgressManager::SetAppOpenData(std::string permission, std::string lastVersion, int64_t lastUpdate)
{
    SetPermission(std::move(permission));
    m_appOpenDataToHandle = ServerSyncData{lastUpdate, std::move(lastVersion)};
    if (m_initialized)
        HandleAppOpenData();
}

void SaveProgressManager::HandleAppOpenData()
{
    // The exchange empties the slot even when CanSync refuses, so an old stamp is not acted on
    // later.
    if (const auto data = std::exchange(m_appOpenDataToHandle, std::nullopt); data && CanSync())
        Sync(data);
}

void SaveProgressManager::SetPermission(std::string permission)
{
    m_permission = std::move(permission);
    Stored().lastPermission = m_permission;
    Profile::Save();
}

/// App-open data without the cloud's stamp is asked for again: an upload without it could overwrite newer progress.
void SaveProgressManager::Sync(const std::optional<ServerSyncData>& syncData)
{
    if (m_permission.empty())
        SetState(State::GET_PERMISSION);
    else if (m_isVersionMismatch)
        SetState(State::ERROR);
    else if (syncData && syncData->lastUpdate >= 0)
        DecideByLastUpdate(*syncData);
    else
        SetState(State::GET_LAST_UPDATE);
}

void SaveProgressManager::SetState(State state)
{
    // Every step passes this test, so losing the token or switching the feature off ends a sync
    // midway. The errorState is then the step that was wanted.
    if (!ServerManager::hasToken() || !IsEnabled())
        return Finish(State::ERROR, {.errorState = state});
    // m_state still names the step that failed, and that is what the result reports.
    if (state == State::ERROR)
        return Finish(State::ERROR, {.errorState = m_state});

    m_step.EndLife();
    m_state = state;
    switch (state) {
    case State::NATIVE_GOOGLE_SIGN_IN:
    case State::NATIVE_APPLE_SIGN_IN:
    case State::NATIVE_FACEBOOK_SIGN_IN: return SignInNatively();
    case State::SERVER_GOOGLE_SIGN_IN:
    case State::SERVER_APPLE_SIGN_IN:
    case State::SERVER_FACEBOOK_SIGN_IN: return SignInToServer();
    case State::GET_PERMISSION: return Request(ServerPath::GET_PERMISSION, &SaveProgressManager::OnPermission);
    case State::GET_LAST_UPDATE:
        return Request(ServerPath::LAST_UPDATE_PROFILE_DATA, &SaveProgressManager::OnLastUpdate);
    case State::GET_DATA_AFTER_LOGIN:
    case State::GET_DATA: return Download();
    case State::SEND_DATA: return Upload();
    default: return;
    }
}

void SaveProgressManager::Finish(State state, const SyncResult& result)
{
    // A sign-in that ends before the server has accepted it has linked nothing.
    if (SignInProvider* provider = ProviderOf(m_loginProvider)) {
        // Needs the old m_state. In the server step the native sign-in has already succeeded and
        // must be undone; in other states it is enough to cancel.
        if (m_state == RouteOf(m_loginProvider).serverState)
            provider->SignOut();
        else
            provider->Cancel();
    }
    m_step.EndLife();
    m_state = state;
    // Cleared before the event, so that a subscriber which calls Connect is not turned away.
    m_syncInProgress = false;
    m_credentials = {};
    Log::Info("[Save Progress] Invoking OnSyncFinished callback with state={}", EnumName(state));
    OnSyncFinished.Raise(state == State::DONE, result);
}

void SaveProgressManager::Request(const char* path, ReplyHandler handler, const Json& body)
{
    // Picks both the timeout and whether a failed reply is reported to the provider. That report
    // comes before SetState, whose Finish signs the provider out.
    const bool isSignIn = m_state == RouteOf(m_loginProvider).serverState;
    const auto onReply = [this, handler, isSignIn](const ServerReply& reply) {
        if (reply.hasRecord())
            return (this->*handler)(reply.data);
        if (isSignIn)
            ProviderOf(m_loginProvider)->OnServerFailure();
        SetState(State::ERROR);
    };
    ServerManager::instance().AddRequest(
        path, body, m_step, onReply, isSignIn ? SIGN_IN_REQUEST_TIMEOUT : ServerManager::DEFAULT_TIMEOUT);
}

void SaveProgressManager::SignInNatively()
{
    SignInProvider* provider = ProviderOf(m_loginProvider);
    if (!provider)
        return SetState(State::ERROR);
    provider->SignIn([this](const SignInResult& result) {
        // Stored before the state changes, because SignInToServer reads the credentials as soon as
        // the server step begins.
        m_credentials = result;
        SetState(
            result.outcome == SignInResult::Outcome::SUCCEEDED ? RouteOf(m_loginProvider).serverState : State::ERROR);
    });
}

void SaveProgressManager::SignInToServer()
{
    Json body = Json::Object({{"authcode", m_credentials.code}});
    if (m_loginProvider == EType::APPLE)
        body.Set("user_data_uid", m_credentials.userId);
    Request(RouteOf(m_loginProvider).path, &SaveProgressManager::OnSignedIn, body);
}

void SaveProgressManager::OnSignedIn(const Json& data)
{
    // Tested before anything is stored, so a refused sign-in leaves the social ID, avatar and
    // permission as they were. The state is still the server step, so Finish also signs the
    // provider out.
    if (!AllowsSync(data["permission"].asString()))
        return SetState(State::ERROR);
    Stored().socialUID = data["ostreluid"].asString();
    if (m_loginProvider == EType::FACEBOOK)
        Stored().setAvatarURL(data["avatar_url"].asString());
    SetPermission(data["permission"].asString());
    // Skips the comparison of stamps: after a sign-in a readable cloud copy is taken even if this
    // device has progressed further, unless a newer version wrote it.
    SetState(State::GET_DATA_AFTER_LOGIN);
}

void SaveProgressManager::OnPermission(const Json& data)
{
    SetPermission(data["permission"].asString());
    SetState(AllowsSync(m_permission) ? State::GET_LAST_UPDATE : State::ERROR);
}

void SaveProgressManager::OnLastUpdate(const Json& data)
{
    // Without the stamp there is no telling whether an upload would overwrite newer progress.
    if (!data.Has("last_updated"))
        return SetState(State::ERROR);
    DecideByLastUpdate({data["last_updated"].asLong(), data["last_version"].asString()});
}

void SaveProgressManager::DecideByLastUpdate(const ServerSyncData& server)
{
    // A stored stamp of 100 against the server's 150 means that the cloud was written since, so it
    // is downloaded. Equal stamps mean that the cloud has not changed since this device last
    // synchronized, so it uploads.
    if (!RefuseNewerVersion(server.lastVersion))
        SetState(Stored().lastUpdate < server.lastUpdate ? State::GET_DATA : State::SEND_DATA);
}

bool SaveProgressManager::RefuseNewerVersion(const std::string& cloudVersion)
{
    const bool isNewer = Version::Compare(cloudVersion, Device::current().appVersion) > 0;
    if (isNewer) {
        // Raised before SetState, because OnSyncFinished is raised inside that call and a
        // subscriber may ask HandleMismatchVersionPopup. A version text that cannot be read
        // compares as unordered and does not count as newer.
        m_isVersionMismatch = true;
        SetState(State::ERROR);
    }
    return isNewer;
}

void SaveProgressManager::Download()
{
    // Remembered here because OnDownloaded moves m_state on, while the restore and the final
    // result still need to know.
    m_isGetDataAfterLogin = m_state == State::GET_DATA_AFTER_LOGIN;
    if (AllowsSync(m_permission))
        Request(ServerPath::GET_PROFILE_DATA, &SaveProgressManager::OnDownloaded);
    else
        SetState(State::ERROR);
}

void SaveProgressManager::OnDownloaded(const Json& data)
{
    // Set directly, as this state sends no request. A failure below is then reported with
    // DATA_RECEIVED as its errorState.
    m_state = State::DATA_RECEIVED;
    const std::string payload = data["blackbox"].asString();
    if (payload.empty())
        return SetState(State::SEND_DATA);
    const std::optional<Json> document = CloudPayload::Read(payload);
    // An unreadable copy is an error, unlike an empty one: going on to SEND_DATA would overwrite
    // it.
    if (!document)
        return SetState(State::ERROR);
    if (RefuseNewerVersion(data["last_version"].asString()))
        return;

    // With level 12 in the cloud and 15 here, a plain sync uploads although the cloud's stamp was
    // newer. A copy without a level counts as -1 and loses to any saved level from 0 up.
    const bool isCloudAhead = (*document)["progress"]["level"].asInt(-1) > SavedLevel();
    if (!isCloudAhead && !m_isGetDataAfterLogin)
        return SetState(State::SEND_DATA);
    SetDataToProfile(*document, data["last_updated"].asLong());
    Finish(State::DONE, {true, m_isGetDataAfterLogin, m_state});
}

void SaveProgressManager::SetDataToProfile(const Json& document, int64_t lastUpdated)
{
    // `account` is a reference, while the token and friendlyId below are copies: after Deserialize
    // the first shows the cloud's values and the others still hold this device's.
    ProfileServer& account = Profile::instance().server();
    const std::string token = account.token;
    const std::string friendlyId = account.friendlyId;
    const int previousLevel = SavedLevel();
    // A clone is needed because Deserialize replaces the entry that Stored refers to.
    const std::unique_ptr<ProfileSaveProgress> before = Stored().Clone();
    // A sale's payouts wait for a payment that the store delivers to this device alone, perhaps days later.
    std::vector<DynamicPurchasePack> awaitingPayment = Profile::instance().previousPurchases().dynamicPurchases;

    Profile::Deserialize(document);
    Profile::instance().previousPurchases().dynamicPurchases = std::move(awaitingPayment);

    // After a sign-in the player takes over the account's identity on the server.
    if (!m_isGetDataAfterLogin || account.token.empty())
        account.token = token;
    if (!m_isGetDataAfterLogin || account.friendlyId.empty())
        account.friendlyId = friendlyId;
    // A plain sync stays with the same account, so this device's whole entry is put back.
    if (m_isGetDataAfterLogin)
        KeepSignIn(*before, m_loginProvider);
    else
        Stored().SetData(*before);
    // Must follow the lines above, which can bring back the old stamp. With the server's stamp
    // kept, the next comparison finds them equal instead of downloading the same copy again.
    Stored().lastUpdate = lastUpdated;
    Profile::Save();
    ReportEvent("restore", previousLevel);
}

void SaveProgressManager::Upload()
{
    Request(ServerPath::SET_PROFILE_DATA, &SaveProgressManager::OnUploaded,
        Json::Object(
            {{"blackbox", CloudPayload::Write(Profile::Serialize())}, {"last_version", Device::current().appVersion}}));
}

void SaveProgressManager::OnUploaded(const Json& data)
{
    if (!data.Has("last_updated"))
        return SetState(State::ERROR);
    // Takes the server's stamp rather than the device's time, so that DecideByLastUpdate compares
    // values from one source. With the old stamp left here, this upload would look like newer
    // progress from elsewhere.
    Stored().lastUpdate = data["last_updated"].asLong();
    Profile::Save();
    Finish(State::DONE, {false, m_isGetDataAfterLogin, m_state});
}

void SaveProgressManager::ReportEvent(std::string_view action, std::optional<int> previousLevel) const
{
    Json parameters = Json::Object(
        {{"progressAction", action}, {"saveProgressSource", m_permission}, {"userSaveId", Stored().socialUID}});
    if (previousLevel)
        parameters.Set("progressPreviousLevel", *previousLevel);
    EventSink::ReportEvent("saveProgress", parameters);
}

bool SaveProgressManager::HandleMismatchVersionPopup()
{
    // The app version is remembered once the popup has been granted, so it comes at most once for
    // each version in a row.
    if (!m_isVersionMismatch || Stored().lastVersionMismatchShown == Device::current().appVersion)
        return false;
    Stored().lastVersionMismatchShown = Device::current().appVersion;
    Profile::Save();
    return true;
}

bool SaveProgressManager::HandleSuggestSaveProgressPopup()
{
    const int level = SavedLevel() + 1;
    const int first = Config::instance().GetValue("saveProgress.showSuggestPopupAtLevel", 0);
    const int every = Config::instance().GetValue("saveProgress.showSuggestPopupEveryXLevels", 0);
    if (!IsEnabled() || isGoogleConnected() || isAppleConnected() || isFacebookConnected() || level < first
        || level == Stored().lastLevelSuggested)
        return false;
    // With first 10 and every 5, the levels are 10, 15, 20 and so on; with every 0, only 10.
    // Testing for 0 first avoids a remainder by zero, and the 64-bit subtraction cannot overflow
    // for extreme settings.
    if (every == 0 ? level != first : (int64_t{level} - first) % every != 0)
        return false;
    Stored().lastLevelSuggested = level;
    Profile::Save();
    return true;
}

} // namespace rummage
