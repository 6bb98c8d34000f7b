// Runs the real game with no window, on a simulated clock, against the local server in process, through real input.
// Scenario tests call it; scripts/drive gives it a command line. What cannot be done throws a DriverError.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Ref.h"
#include "engine/values/DateTime.h"
#include "engine/values/Json.h"
#include "engine/values/Random.h"
#include "tests/support/TempDir.h"

#include <functional>

namespace rummage {

class Object;

namespace server {
class InProcessTransport;
} // namespace server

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
    bool offline = false;
    /// The link that the game is opened with.
    std::string link;
    /// The in-process server's state, by default in the data folder. Devices that name one file share one world.
    std::filesystem::path serverDatabase;
    /// A server over real sockets instead. Frames then wait for it, runs do not repeat, and `network` has no effect.
    std::string serverUrl;
};

/// The save document of a new player who has accepted the terms and whose next level is `level`, counted from 1.
/// Call it while no game runs.
Json PlayerAtLevel(int level);

class Driver {
public:
    static constexpr float FRAME = 1.f / 60;
    /// Game seconds after which a wait fails.
    static constexpr float PATIENCE = 60;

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
    void Drag(Vec2 from, Vec2 to);
    void Back();
    /// A key by the name that Input gives it, "ctrl+" before it for a press with Control held: "ctrl+s".
    void PressKey(std::string_view key);
    void Type(std::string_view text);
    bool CanTap(std::string_view name) const;
    /// Seeded random inputs, mostly on live controls and items.
    void Monkey(int inputs);
    /// Taps its way through whatever is open, and out of a level, until the home tab is idle.
    void Home();

    // The running level, played by taps; see Player.

    /// From home, or from the first launch, by taps until the level is GAME_ON and the game screen takes input.
    void Play();
    /// Does what the level's tutorial asks for, if one is shown, until it has gone. The two below and Home do this too.
    void FollowTutorial();
    /// Until VICTORY.
    void Win();
    /// Until DEFEAT_COLLECTOR_FULL.
    void FillTray();

    // The device

    void SetOnline(bool online);
    /// Hands the running game a link.
    void OpenLink(const std::string& link);
    void Pause();
    void Resume();
    /// Ends the game with no pause or quit event and starts it on the same data.
    void Restart();

    // Looking

    /// The top popup's id, or else the screen's.
    std::string top() const;
    /// The saved file, deciphered.
    Json SavedProfile() const;
    Json State() const;
    /// The analytics events and the game-server requests since the last call.
    Json TakeEvents();
    Json TakeRequests();
    /// The visible objects, with their rectangles and texts.
    Json Tree() const;
    /// The first text on or under the topmost visible object of that name.
    std::string TextOf(std::string_view name) const;
    bool IsVisible(std::string_view name) const;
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
    /// Topmost first.
    std::vector<Object*> FindVisible(std::string_view name) const;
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
    Tracked m_subscriptions;
    Json m_events = Json::Array();
    Random m_random;
    int m_starts = 0;
};

} // namespace rummage
