// Runs the real game with no window, on a simulated clock, against the local server in process, through real input.
// Scenario tests call it; scripts/drive gives it a command line. What cannot be done throws a DriverError.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/render/Gl.h"
#include "engine/values/DateTime.h"
#include "engine/values/Json.h"
#include "engine/values/Random.h"
#include "platform/Notifications.h"
#include "server/InProcessTransport.h"
#include "tests/support/TempDir.h"

#include <deque>
#include <functional>
#include <map>

namespace rummage {

class Object;

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// Empty for a new temporary folder.
    std::filesystem::path dataDir;
    /// A plain save document to start from; null keeps what is in the folder. See PlayerAtLevel.
    Json profile;
    uint64_t seed = 1;
    /// Of the device and the server.
    DateTime now = DateTime(2026, 12, 15, 12, 0, 0);
    std::string country = "US";
    glm::ivec2 size{540, 1170};
    /// The device's language, by its English name.
    std::string language = "English";
    /// Replaces built-in values, by dotted key.
    Json config;
    /// The remote parameters; null keeps what is in the folder.
    Json remote;
    /// As the game's --every-feature, at each start: the remote stand-in also answers every feature switched on.
    bool everyFeatureRemotely = false;
    bool offline = false;
    /// The device has a keyboard of its own, which `Type` and `PressKey` press while it is open.
    bool onScreenKeyboard = false;
    /// The link that the game is opened with.
    std::string link;
    /// The in-process server's state, by default in the data folder. Devices that name one file share one world.
    std::filesystem::path serverDatabase;
    /// A server over real sockets instead. Frames then wait for it, runs do not repeat, and `network` has no effect.
    std::string serverUrl;
    /// The test store's currency, by its ISO code; it is converted at the game's own rate unless one is given.
    std::string currency = "USD";
    /// US dollars for one unit of the currency; 0 for the game's own rate.
    double dollarsPerUnit = 0;
    /// The version of the game that runs; empty for the one built.
    std::string appVersion;
    /// What the server in process serves as the version manifest; empty for its default.
    std::string versionManifest;
    /// Laid over the built-in data: a file here stands in for the one at the same path below assets/. A file that
    /// stands for none is refused, as a misspelt path would otherwise change nothing.
    std::filesystem::path dataOverlay;
    /// Where the level editor asks for a level's complexity, and with which key; empty keeps the built-in settings.
    std::string complexityUrl;
    std::string complexityKey;
    /// Faults of the stand-ins by name, as SetFault takes them, set again at each start.
    std::map<std::string, std::string> faults;
    /// The server in process's values by name, as JSON texts.
    std::map<std::string, std::string> serverValues;
    /// The notification that the game is opened with.
    std::optional<Notification> notification;
    /// A screen opened over the first one at each start, as the game's start option opens the level editor.
    std::string screenOverFirst;
    /// On the way home, a button that claims a reward is taken before any way out, as by a player who takes what is
    /// offered; otherwise a window is left by its first way out, and a reward only where that is the way.
    bool takesRewards = false;
    /// Of the frames that a window would show, one in this many is drawn offscreen at `size`; 0 draws none.
    int drawnEvery = 0;
};

/// The save document of a new player who has accepted the terms and whose next level is `level`, counted from 1, and
/// who has had that level's milestone gift.
/// Call it while no game runs.
Json PlayerAtLevel(int level);

class Driver {
public:
    static constexpr float FRAME = 1.f / 60;
    /// Game seconds after which a wait fails.
    static constexpr float PATIENCE = 60;
    /// Requests that TakeRequests and TakeHttp each keep for their next call; older ones are dropped, so that a run
    /// that reads only one of the lists does not keep every request of the other.
    static constexpr size_t MAX_UNREAD_REQUESTS = 2000;

    /// Starts the game; no frame has run yet. Throws FolderInUse, having changed nothing, when another game holds
    /// the data folder.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Time

    void Step(int frames = 1);
    void Wait(float seconds);
    /// `what` names the wait in its error.
    void WaitFor(std::string_view what, const std::function<bool()>& condition, float patience = PATIENCE);
    /// Until that screen or popup is on top and takes input.
    void Until(std::string_view id);
    /// The clocks jump.
    void Skip(double seconds);

    // The finger. Points are pixels from the top left corner, as in a screenshot.

    /// The topmost visible object of that name or path ("Row3/BuyButton") that a finger can reach.
    void Tap(std::string_view name);
    void TapAt(Vec2 pixel);
    /// Holds a finger on it for that many seconds of frames, then lifts it.
    void LongPress(std::string_view name, float seconds);
    /// Two taps, four frames apart.
    void DoubleTap(std::string_view name);
    void Drag(Vec2 from, Vec2 to);
    void Back();
    /// A key by the name that Input gives it, "ctrl+" before it for a press with Control held: "ctrl+s".
    void PressKey(std::string_view key);
    void Type(std::string_view text);
    bool CanTap(std::string_view name) const;
    /// Seeded random inputs, mostly on live controls and items.
    void Monkey(int inputs);
    /// Taps its way through whatever is open, and out of a level, until the home tab is idle, or until `stop` holds,
    /// which is asked before each tap. See takesRewards.
    void Home(const std::function<bool()>& stop = {});

    // The running level, played by taps; see Player.

    /// From home, or from the first launch, by taps until the level is GAME_ON and the game screen takes input.
    void Play();
    /// Does what the level's tutorial asks for, if one is shown, until it has gone. The two below and Home do this too.
    void FollowTutorial();
    /// Until VICTORY, never picking the items of the kind `leftAlone` names, if any (see Player::IsOfKind).
    void Win(std::string_view leftAlone = {});
    /// Picks `count` items of that kind by taps, uncovering them as a player would; answers how many are left.
    int Pick(std::string_view kind, int count);
    /// Until DEFEAT_COLLECTOR_FULL.
    void FillTray();

    // The device

    void SetOnline(bool online);
    void SetOnScreenKeyboard(bool has);
    /// Hands the running game a link.
    void OpenLink(const std::string& link);
    /// A tap on a local notification or a push message, which reaches the game whether it runs or waits paused.
    void Notify(const Notification& notification);
    /// What the game has scheduled since it last took them back: name, number, title, body and "inSeconds", which is
    /// 0 or less for one that the device has shown.
    Json ScheduledNotifications() const;
    /// A tap on the scheduled notification of that name: it resumes the paused game, or, `cold`, kills the game and
    /// starts it from the notification.
    void TapNotification(const std::string& name, bool cold);
    /// Sets a fault of the stand-ins (see Faults.h), for this run and the starts after it.
    void SetFault(const std::string& name, const std::string& value);
    /// How the server in process answers `path` from now on; none for as itself.
    void ScriptReply(const std::string& path, std::optional<server::InProcessTransport::ScriptedReply> reply);
    /// A server value in process (see GameServer::SetValue), from now on.
    void SetServerValue(const std::string& name, const std::string& jsonText);
    void Pause();
    void Resume();
    /// Closes the game as a player closes its window: the quit event, as the desktop loop raises it after its last
    /// frame. No frame runs after it until Restart.
    void Quit();
    bool hasQuit() const { return m_hasQuit; }
    /// Ends the game with no pause or quit event and starts it on the same data, `secondsAway` later: the clocks run
    /// on meanwhile with no game to see them.
    void Restart(double secondsAway = 0);

    // Looking

    /// The top popup's id, or else the screen's.
    std::string top() const;
    /// The pixel at which a finger reaches the topmost visible object of that name or path; throws when none is
    /// within reach, which is where the engine would give the tap to something else.
    Vec2 PixelOf(std::string_view name) const;
    /// Why the game would drop a tap at that pixel now: the busy overlay or a fade takes it, its control is switched
    /// off, or the screen or panel that it lies on drops it (Screen::TakesTap, Panel::TakesTap) with nothing else
    /// listening to the button. None where the game takes it, as on a popup, appearing or shown, and on the board.
    std::optional<std::string> WhyDropped(Vec2 pixel) const;
    /// The saved file, deciphered.
    Json SavedProfile() const;
    Json State() const;
    /// The analytics events since the last call.
    Json TakeEvents();
    /// The game-server posts since the last call, each with its reply.
    Json TakeRequests();
    /// Every HTTP request since the last call, to any host, each with its reply.
    Json TakeHttp();
    /// Sends a request to the game server's endpoint `path` as the game would, with the player's token in the body
    /// unless the body names one, and waits for the reply: its status and its decoded body.
    Json AskServer(const std::string& method, std::string_view path, Json body);
    /// What the game asked of the ad plugin and the consent platform since the last call.
    Json TakeAdsCalls();
    /// The visible objects, with their rectangles, and with their texts and whether those read tags.
    Json Tree() const;
    /// The first text on or under the topmost visible object of that name.
    std::string TextOf(std::string_view name) const;
    bool IsVisible(std::string_view name) const;
    /// The objects of that name or path that show, topmost first.
    std::vector<Object*> FindVisible(std::string_view name) const;
    /// The rectangle of the topmost visible object of that name or path, in canvas units, y up.
    Rect RectOf(std::string_view name) const;
    void Shot(const std::filesystem::path& file);
    /// Opens a screen or popup directly, to look at it.
    void Show(std::string_view id);

    /// The way to the server, which a test can slow down or answer for.
    server::InProcessTransport& network() { return *m_transport; }
    const std::filesystem::path& dataDir() const { return m_options.dataDir; }

private:
    /// Ends any run, and holds the data folder for a new one.
    void MakeEngine(DateTime now);
    /// Starts the game in the new run.
    void Start();
    /// A frame into m_screen, as `drawnEvery` asks.
    void Draw();
    /// What the options set of the device and its stand-ins, for each start before the game loads.
    void SetUpDevice();
    /// The device opens the next start from it.
    void OpenNextStartFrom(const Notification& notification);
    /// The exchanges that one reader of the transport's log has yet to be given, and how many it lost unread.
    struct UnreadExchanges {
        std::deque<server::InProcessTransport::Exchange> exchanges;
        size_t dropped = 0;
    };
    /// Moves the ads calls of this run to m_adsCalls, which outlives it.
    void KeepAdsCalls();
    /// Moves the transport's log into each reader's unread exchanges, so that the log stays short.
    void CollectExchanges();
    /// The unread exchanges of one reader, each described by `describe`; null leaves one out.
    Json TakeExchanges(UnreadExchanges& unread, std::string_view reader,
        const std::function<Json(const server::InProcessTransport::Exchange&)>& describe);
    /// The canvas point at which a finger touches the topmost of them that it can.
    std::optional<Vec2> Reach(std::string_view name) const;
    /// Random pixels for Monkey: anywhere, on a live control, or on an item that can be picked up now.
    Vec2 RandomPixel();
    std::optional<Vec2> RandomControlPixel();
    std::optional<Vec2> RandomItemPixel();

    DriverOptions m_options;
    TempDir m_temporary;
    std::shared_ptr<server::InProcessTransport> m_transport;
    std::optional<Engine> m_engine;
    /// Where drawn frames go.
    std::optional<Gl::RenderTarget> m_screen;
    Tracked m_subscriptions;
    Json m_events = Json::Array();
    /// Ads calls of runs that have ended, not yet taken.
    Json m_adsCalls = Json::Array();
    Random m_random;
    int m_starts = 0;
    bool m_hasQuit = false;
    /// For TakeRequests and TakeHttp, so that each lists every request once whichever of them is called.
    UnreadExchanges m_unreadRequests;
    UnreadExchanges m_unreadHttp;
};

} // namespace rummage
