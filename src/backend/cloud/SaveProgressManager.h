// Keeps the profile in step with the copy that the server holds for the player's linked account.
// A plain sync takes the cloud copy only when it is both newer and further on, and otherwise uploads; a sync after a
// sign-in takes any copy. A copy written by a newer version of the game is never taken.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/values/Enum.h"
#include "engine/values/Json.h"
#include "platform/SignInService.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rummage {

class SignInProvider;

class SaveProgressManager : public ManagerBase, public Singleton<SaveProgressManager> {
public:
    using EType = SocialNetwork;

    NESTED_ENUM(State, NONE, NATIVE_GOOGLE_SIGN_IN, NATIVE_APPLE_SIGN_IN, NATIVE_FACEBOOK_SIGN_IN,
        SERVER_GOOGLE_SIGN_IN, SERVER_APPLE_SIGN_IN, SERVER_FACEBOOK_SIGN_IN, GET_PERMISSION, GET_LAST_UPDATE,
        GET_DATA_AFTER_LOGIN, GET_DATA, DATA_RECEIVED, SEND_DATA, SIGN_OUT, DONE, ERROR);

    struct SyncResult {
        /// Whether a failed attempt got no further than signing in; one that failed later has linked the account.
        bool isSignInFailure() const { return errorState > State::NONE && errorState < State::GET_PERMISSION; }
        bool operator==(const SyncResult&) const = default;

        bool isDataRestored = false;          ///< The whole profile has been replaced.
        bool isDataRestoredFromLogin = false; ///< The last download of this run followed a sign-in.
        State errorState = State::NONE;       ///< The state in which the attempt ended, well or badly.
    };

    /// The permission of a player who has an account on the server but no linked login.
    static constexpr const char* PERMISSION_NO_LOGIN = "ostrel";

    /// The end of every attempt to sync or to connect: whether it succeeded, and how.
    static inline Event<bool, const SyncResult&> OnSyncFinished;

    SaveProgressManager();
    ~SaveProgressManager() override;
    void Init() override;

    static bool IsEnabled();
    static bool IsAvailable(EType type);
    static bool showSettingsButton();

    bool IsConnected(EType type) const;
    bool isGoogleConnected() const { return IsConnected(EType::GOOGLE); }
    bool isAppleConnected() const { return IsConnected(EType::APPLE); }
    bool isFacebookConnected() const { return IsConnected(EType::FACEBOOK); }

    /// Empty until the server has told it.
    const std::string& permission() const { return m_permission; }
    /// Whether the cloud copy comes from a newer version, which ends syncing for this run.
    bool isVersionMismatch() const { return m_isVersionMismatch; }

    bool CanSync() const;
    /// Syncs if it can. Call it after progress that is worth keeping.
    void TrySync();
    /// Uploads at once, whatever the cloud holds.
    void SendData();

    /// Signs in and takes over that login's progress, in place of a sync that is running. Ignored during another.
    void Connect(EType type);
    /// Signs out on this device only: the account stays linked and goes on syncing.
    void Disconnect(EType type);
    /// Gives up the running attempt, which is announced as failed.
    void ResetSyncState();

    /// What the app-open reply tells of the cloud copy. It starts a sync.
    void SetAppOpenData(std::string permission, std::string lastVersion, int64_t lastUpdate);
    void SetPermission(std::string permission);

    /// The analytics event "saveProgress".
    void ReportEvent(std::string_view action, std::optional<int> previousLevel = {}) const;

    /// Whether to tell the player now that their save needs a newer version; true once for each version.
    bool HandleMismatchVersionPopup();
    /// Whether to invite the player now to link an account ("facebookConnectPopup"); true at most once a level.
    bool HandleSuggestSaveProgressPopup();

private:
    struct ServerSyncData {
        int64_t lastUpdate;
        std::string lastVersion;
    };
    using ReplyHandler = void (SaveProgressManager::*)(const Json& data);

    void Update() override;
    SignInProvider* ProviderOf(EType type) const { return m_providers.at(static_cast<size_t>(type)).get(); }
    bool isAtRest() const { return m_state == State::NONE || m_state == State::DONE || m_state == State::ERROR; }

    void Sync(const std::optional<ServerSyncData>& syncData);
    void HandleAppOpenData();
    void SetState(State state);
    void Finish(State state, const SyncResult& result);
    void Request(const char* path, ReplyHandler handler, const Json& body = {});

    void SignInNatively();
    void SignInToServer();
    void Download();
    void Upload();
    void OnSignedIn(const Json& data);
    void OnPermission(const Json& data);
    void OnLastUpdate(const Json& data);
    void OnDownloaded(const Json& data);
    void OnUploaded(const Json& data);

    void DecideByLastUpdate(const ServerSyncData& server);
    bool RefuseNewerVersion(const std::string& cloudVersion);
    void SetDataToProfile(const Json& document, int64_t lastUpdated);

    std::array<std::unique_ptr<SignInProvider>, 3> m_providers; ///< By EType; null where there is none.
    std::string m_permission;
    bool m_isVersionMismatch = false;
    State m_state = State::NONE;
    Tracked m_step; ///< Owns the answer that the state waits for, so leaving the state drops it.
    bool m_syncInProgress = false;
    bool m_isGetDataAfterLogin = false;
    EType m_loginProvider = EType::GOOGLE;
    SignInResult m_credentials;
    std::optional<ServerSyncData> m_appOpenDataToHandle;
};

} // namespace rummage
