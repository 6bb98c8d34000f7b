/*
 * Runs the whole game in simulated time for tests and reports what can be observed of it. A Driver
 * holds one engine at a time on a data folder; Start sets up device, network and configuration for
 * it and only then starts the game, and Step moves it on in frames of fixed length, which the
 * waiting methods build on. Restart replaces the engine, so settings that must outlast it are kept
 * in m_options and applied again by Start. The server in process, the analytics events and the
 * unread requests belong to the Driver and carry over from one engine to the next.
 */
#include "tests/driver/Driver.h"

#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "app/windows/transitions/Fader.h"
#include "backend/Version.h"
#include "backend/server/ServerAddresses.h"
#include "backend/server/ServerManager.h"
#include "backend/server/ServerReply.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/render/Video.h"
#include "engine/scene/Time.h"
#include "engine/ui/Display.h"
#include "engine/values/Hash.h"
#include "engine/values/Strings.h"
#include "game/EveryFeature.h"
#include "game/Game.h"
#include "game/SplashScreen.h"
#include "gameflow/boosters/BoosterInfo.h"
#include "level/tutorials/TutorialProperties.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "platform/PushReceivers.h"
#include "platform/ads/AdsCalls.h"
#include "platform/analytics/EngineServices.h"
#include "platform/analytics/RemoteConfigService.h"
#include "platform/analytics/StandIn.h"
#include "platform/store/TestStore.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSettings.h"
#include "profile/core/ProfileTutorials.h"
#include "profile/economy/ProfileChests.h"
#include "profile/economy/ProfilePacks.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "profile/social/ProfileTeams.h"
#include "server/InProcessTransport.h"
#include "store/purchases/CurrencyConverter.h"
#include "tests/driver/Faults.h"
#include "tests/driver/Player.h"
#include "tools/leveleditor/model/LevelEditorFolder.h"
#include "tools/leveleditor/screen/LevelEditorComplexityButton.h"

#include <cxxabi.h>

#include <any>
#include <cstdlib>
#include <thread>

namespace rummage {
namespace {

/// In the data folder.
constexpr const char* LEVELS_COPY = "levels";

std::chrono::system_clock::time_point ToTimePoint(DateTime date)
{
    // Ticks are tenths of a microsecond: one second after the epoch is 10,000,000 ticks, hence
    // 1,000,000 microseconds.
    return std::chrono::system_clock::time_point(std::chrono::microseconds((date - DateTime::UNIX_EPOCH).ticks() / 10));
}

bool IsAwaitingServer()
{
    // A clock that is not ready counts as waiting too. The manager is asked for its requests only
    // once it is alive.
    return !Clock::isReady() || (ServerManager::IsAlive() && ServerManager::instance().activeRequests() > 0);
}

/// US dollars for one unit, as the options give it or at the game's own rate.
Decimal DollarsPerUnit(const DriverOptions& options)
{
    // An option of 0 means that no rate was given and the game's own is used; a negative one is
    // refused.
    if (options.dollarsPerUnit < 0)
        throw DriverError(fmt::format("{} dollars are no rate for {}", options.dollarsPerUnit, options.currency));
    const Decimal dollars = options.dollarsPerUnit > 0 ? Decimal::FromDouble(options.dollarsPerUnit)
                                                       : CurrencyConverter::Convert(1, options.currency);
    if (dollars <= 0)
        throw DriverError(fmt::format("the game knows no currency {}", options.currency));
    return dollars;
}

// Hands back its own argument, so that it can stand inside an assignment; the reference lasts no
// longer than the string passed in.
const std::string& CheckedVersion(const std::string& version)
{
    if (!Version::Parse(version))
        throw DriverError(fmt::format("{} is no version of the game, as 1.2.0", version));
    return version;
}

void LayOver(const std::filesystem::path& overlay)
{
    try {
        Assets::Overlay(overlay);
    } catch (const std::invalid_argument& failure) {
        throw DriverError(fmt::format("the overlay is refused: {}", failure.what()));
    }
}

/// A body as JSON where it is JSON or a game-server reply, as text where it is short, and else by its size.
Json DescribeBody(const std::string& body)
{
    // Limits plain text only; a body that parses as JSON is given whole, whatever its size.
    constexpr size_t MAX_TEXT_BYTES = 4096;
    if (auto json = Json::TryParse(body))
        return *std::move(json);
    // The 200 is fixed because only the decoded text matters here, and request bodies, which have
    // no status, come this way as well.
    if (auto json = Json::TryParse(ServerReply::Decode(200, body).text))
        return *std::move(json);
    return body.size() <= MAX_TEXT_BYTES ? Json(body) : Json(fmt::format("{} bytes", body.size()));
}

Json DescribeReply(const HttpResponse& reply)
{
    Json description = Json::Object({{"status", reply.status}});
    if (!reply.error.empty())
        description.Set("error", reply.error);
    if (!reply.body.empty())
        description.Set("body", DescribeBody(reply.body));
    return description;
}

/// Each header by name. The value of one that carries a credential is hidden, so that no key reaches a test's log;
/// its size still shows that one was sent.
Json DescribeHeaders(const std::vector<std::pair<std::string, std::string>>& headers)
{
    constexpr std::string_view CREDENTIALS[] = {"auth", "key", "token", "secret", "cookie", "password"};
    Json described = Json::Object();
    for (const auto& [name, value] : headers) {
        // Compared in lower case and anywhere in the name, so "Authorization" is caught by "auth".
        // Harmless names that contain one of the words are hidden as well.
        const std::string lower = ToLower(name);
        const bool isCredential = std::ranges::any_of(
            CREDENTIALS, [&](std::string_view word) { return lower.find(word) != std::string::npos; });
        described.Set(name, isCredential ? fmt::format("<hidden, {} bytes>", value.size()) : value);
    }
    return described;
}

/// Sets `json` to the value where that is a T.
template <class T>
bool TakeIfA(const std::any& value, std::optional<Json>& json)
{
    // The pointer form of any_cast yields null on a mismatch instead of throwing. It matches the
    // exact type without conversion, which is why AsPlain has to be given int and int64_t
    // separately.
    const T* plain = std::any_cast<T>(&value);
    if (plain)
        json = Json(*plain);
    return plain != nullptr;
}

/// The value where it is one of `Plain`; none otherwise.
template <class... Plain>
std::optional<Json> AsPlain(const std::any& value)
{
    // The fold below stops at the first type that matches; with none, this stays empty.
    std::optional<Json> json;
    (TakeIfA<Plain>(value, json) || ...);
    return json;
}

/// The value where it is of a plain type, and else the name of its type.
Json DescribeValue(const std::any& value)
{
    if (auto json = AsPlain<bool, int, int64_t, float, double, std::string, Json>(value))
        return *std::move(json);
    int status = 0;
    // The demangled name is allocated with malloc, so it is released with free. If demangling
    // fails, the raw type name is shown.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(value.type().name(), nullptr, nullptr, &status), &std::free);
    return fmt::format("<{}>", status == 0 ? name.get() : value.type().name());
}

/// What the window on top was shown with.
Json DescribeShownParams()
{
    // A popup lies over the screen, so it is asked first. Before the first window there is
    // neither, and the parameters come out as an empty object.
    const Window* window = PopupManager::instance().GetCurrentPopup();
    if (!window)
        window = ScreenManager::instance().GetCurrentScreen();
    Json params = Json::Object();
    for (const Params::Entry& entry : window ? window->shownParams().entries() : std::span<const Params::Entry>())
        params.Set(entry.key, DescribeValue(entry.value));
    return params;
}

// Whether a player could use that window now. An active fader or a showing busy overlay says no
// for every window.
bool TakesInput(std::string_view id)
{
    // The fader's existence is tested first, so that the calls after it are not reached before the
    // game has built its windows.
    if (!Fader::IsAlive() || Fader::instance().isActive() || BusyOverlay::instance().showing())
        return false;
    const PopupManager& popups = PopupManager::instance();
    // While a popup is open, the screen beneath never counts, and a popup that is still opening or
    // already closing does not count either.
    if (const Popup* popup = popups.GetCurrentPopup())
        return popups.currentPopupName() == id && popup->displayState() == Popup::DisplayState::SHOWING;
    const ScreenManager& screens = ScreenManager::instance();
    // The name is compared first, so the current screen is dereferenced only once it has matched.
    return screens.currentScreenName() == id && screens.GetCurrentScreen()->IsInputEnabled();
}

} // namespace

Json PlayerAtLevel(int level)
{
    // An engine just for this function, set to the moment at which a driver with default options
    // starts, so that dates in the profile agree with that run.
    const Engine engine({.simulatedNow = ToTimePoint(DriverOptions().now)});
    // Needed before the values below are worked out, as the teams' level is read from it.
    Config::instance().Load();
    Profile::instance().player().termsAccepted = true;
    Profile::instance().settings().general.consent = AdvertisingConsent::GRANTED;
    // Saved as one less than the level to be played: 20 is stored as 19.
    Profile::instance().progress().savedLevel = level - 1;
    // Never below the level before item packs start. Were that start 10, level 3 would give 9 and
    // level 20 would give 19.
    Profile::instance().packs().level = std::max(level, ProfilePacks::ITEM_PACKS_START_LEVEL) - 1;
    // Otherwise the booster package would open by itself a second into most tests, as soon as a video has loaded.
    Profile::instance().boostPackageOffer().lastOfferShownLevel = level - 1;
    Profile::instance().chests().ResetLevelsObjective();
    // A player who has reached this level has had its milestone's gift on the way.
    Profile::instance().progress().lastLevelMilestoneGifted = level;
    // A player past the level of teams was invited to them there.
    Profile::instance().teams().showedPopupForFirstUnlocked
        = level > Config::instance().GetValue("teams.minimumLevel", 0);
    for (const BoosterInfo& booster : BoosterInfo::all()) {
        if (booster.isUnlocked())
            Profile::instance().player().shownBoostIntroIds.emplace(booster.key);
    }
    // Otherwise the level of a missed tutorial would be played in place of this one.
    for (const TutorialProperties& tutorial : TutorialProperties::LoadAll()) {
        // For level 20, tutorials whose level() is below 19 are marked as completed; those at 19
        // or above stay open.
        if (tutorial.level() < level - 1)
            Profile::instance().tutorials().completed.insert(tutorial.id);
    }
    if (level > 1)
        Profile::instance().progress().savedGame = {};
    return Profile::Serialize();
}

Driver::Driver(DriverOptions options) : m_options(std::move(options)), m_random(static_cast<int64_t>(m_options.seed))
{
    // Without a folder of its own, each driver works in a temporary one. This must be settled
    // before the database below, whose default place is inside it.
    if (m_options.dataDir.empty())
        m_options.dataDir = m_temporary.path();
    if (m_options.serverDatabase.empty())
        m_options.serverDatabase = dataDir() / "server.db";
    // The folder is held before anything in it changes, so a driver refused there harms no game that runs on it.
    MakeEngine(m_options.now);
    // Profile and remote answers are written once, before the first Start. A restart does not
    // repeat this and so plays on with what the game has saved since.
    if (!m_options.profile.isNull())
        Files::WriteAt(dataDir() / Profile::ENCRYPTED_FILE_NAME, Profile::EncryptData(m_options.profile.Dump()));
    if (!m_options.remote.isNull())
        Files::WriteAt(dataDir() / RemoteConfigService::ANSWERS_FILE, m_options.remote.Dump());
    // Taken out of the options, so that only the first start opens from it.
    if (m_options.notification)
        OpenNextStartFrom(*std::exchange(m_options.notification, std::nullopt));

    // The server's past is mixed in, so that a second run on one folder is not dealt the ids of the first.
    const int32_t past = StableHash(Files::ReadAt(m_options.serverDatabase).value_or(""));
    // The clock is passed as a function, not as a moment, so the server's time moves along with
    // the game's, jumps included.
    m_transport = std::make_shared<server::InProcessTransport>(m_options.serverDatabase, DateTime::UtcNow);
    m_transport->server().SeedIds(static_cast<int64_t>(m_options.seed) ^ past);
    m_transport->setCountry(m_options.country);
    // SetServerValue also stores this among serverValues, so it wins over an entry of the same
    // name there, which the loop below would otherwise apply.
    if (!m_options.versionManifest.empty())
        SetServerValue("versionManifest", m_options.versionManifest);
    // Each call writes its entry back under the same name, so nothing is inserted into the map
    // during the loop.
    for (const auto& [name, value] : m_options.serverValues)
        SetServerValue(name, value);
    // Subscribed once here and before Start: the events of the first frames are caught, and a
    // restart does not record later ones twice.
    StandIn::OnWritten.Subscribe(m_subscriptions, [this](std::string_view journal, const Json& line) {
        if (journal == EngineServices::JOURNAL && line["call"] == "RecordEvent")
            m_events.Add(Json::Object({{"name", line["name"]}, {"params", line["params"]}}));
    });
    Start();
}

Driver::~Driver() = default;

// Runs at every start, as the settings live in the game's objects and not in the driver.
void Driver::SetUpDevice()
{
    TestStore::currency() = {m_options.currency, DollarsPerUnit(m_options)};
    if (!m_options.appVersion.empty())
        Device::current().appVersion = CheckedVersion(m_options.appVersion);
    Device::current().hasOnScreenKeyboard = m_options.onScreenKeyboard;
    if (!m_options.dataOverlay.empty())
        LayOver(m_options.dataOverlay);
    if (!m_options.complexityUrl.empty())
        LevelEditorComplexityButton::UseService(m_options.complexityUrl, m_options.complexityKey);
    // The free function is named in full because the member of the same name hides it and would
    // write to the map being walked.
    for (const auto& [name, value] : m_options.faults)
        rummage::SetFault(name, value);
}

// Each start has a seed of its own, yet a whole run can be repeated: with seed 7 the starts get 7,
// 1000010 and 2000013. The launch link is moved out of the options, so only the next start opens
// with it.
void Driver::MakeEngine(DateTime now)
{
    // Collected while the old engine still exists, so that a restart loses no calls.
    if (m_engine)
        KeepAdsCalls();
    // The old engine must let go of the data folder before the next one takes hold of it.
    m_engine.reset();
    // A device does not repeat its random numbers from one start to the next.
    m_engine.emplace(EngineOptions{.dataDir = dataDir(),
        .seed = m_options.seed + 1000003 * m_starts++,
        .simulatedNow = ToTimePoint(now),
        .systemLanguage = m_options.language,
        .launchUrl = std::exchange(m_options.link, "")});
}

// Brings a new engine to the point where the game runs. Everything that the game reads while
// starting has to be in place before the last line.
void Driver::Start()
{
    Display::Resize(m_options.size);
    SetUpDevice();
    // The level editor's copy of the level files, once it has made one, is what this device plays.
    if (std::filesystem::exists(dataDir() / LEVELS_COPY))
        Assets::Overlay(dataDir() / LEVELS_COPY);
    // Without a server address all HTTP goes to the server in process; with one, the address is
    // checked and the transport is left as it is.
    if (m_options.serverUrl.empty())
        Http::setTransport(m_transport);
    else if (!ServerAddresses::UseServer(m_options.serverUrl))
        throw DriverError("the server must be an https address, or an http one on this machine");
    // Applies the stored setting to the new device, so a game that was offline before a restart
    // stays offline.
    SetOnline(!m_options.offline);
    if (m_options.everyFeatureRemotely)
        SwitchOnEveryFeature();
    // Replaced as built-in values and not simply set, because those survive the loading of the
    // configuration; a remote value still goes before them.
    for (const auto& [key, value] : m_options.config.members())
        Config::instance().ReplaceBuiltIn(key, value);
    if (!m_options.screenOverFirst.empty())
        SplashScreen::OpenOverFirstScreen(m_options.screenOverFirst);
    StartGame(m_engine->scene());
}

void Driver::Step(int frames)
{
    if (m_hasQuit)
        throw DriverError("the game has quit: restart starts it again");
    for (int i = 0; i < frames; ++i) {
        // A real server answers in real time, which simulated frames would outrun.
        if (!m_options.serverUrl.empty() && IsAwaitingServer())
            std::this_thread::sleep_for(std::chrono::duration<float>(FRAME));
        m_engine->Frame(FRAME);
        // With drawnEvery 10 and a render interval of 2, every 20th frame is drawn; with
        // drawnEvery 0 none is.
        const int interval = m_options.drawnEvery * Application::renderInterval();
        if (interval > 0 && Time::frameCount() % interval == 0)
            Draw();
    }
}

void Driver::Draw()
{
    // Opened with the first drawn frame, so a run that draws nothing needs no graphics. The screen
    // is made after that and kept for later frames.
    if (!m_screen && !Video::OpenOffscreen())
        throw DriverError("cannot draw");
    if (!m_screen)
        m_screen.emplace(Display::size());
    m_screen->Bind();
    Renderer::DrawFrame();
    Gl::Finish();
}

void Driver::Wait(float seconds)
{
    // Rounded to the nearest frame: were a frame 1/60 of a second, 1.5 seconds would be 90 frames.
    // Less than half a frame steps not at all.
    Step(static_cast<int>(std::lround(seconds / FRAME)));
}

void Driver::WaitFor(std::string_view what, const std::function<bool()>& condition, float patience)
{
    // The condition is tested before the first step, so what already holds costs no frame.
    // Patience is counted in simulated seconds, not real ones.
    for (float waited = 0; !condition(); waited += FRAME) {
        if (waited > patience)
            throw DriverError(fmt::format("waited in vain for {}; \"{}\" is on top", what, top()));
        Step();
    }
}

void Driver::Until(std::string_view id)
{
    WaitFor(id, [id] { return TakesInput(id); });
}

void Driver::Skip(double seconds)
{
    // Only the clocks jump; the frame after it lets the game notice.
    Time::Skip(seconds);
    Step();
}

void Driver::FollowTutorial()
{
    // A Player is made anew for each command, so it remembers nothing from one to the next.
    Player(*this).FollowTutorial();
}

void Driver::Win(std::string_view leftAlone)
{
    Player(*this).Win(leftAlone);
}

int Driver::Pick(std::string_view kind, int count)
{
    return Player(*this).PickKind(kind, count);
}

void Driver::FillTray()
{
    Player(*this).FillTray();
}

void Driver::SetOnline(bool online)
{
    // Kept for the next start, then applied in two places: the transport, which decides whether
    // requests get through, and the device, which tells the game whether it is connected.
    m_options.offline = !online;
    m_transport->setOnline(online);
    Device::current().isInternetReachable = online;
}

void Driver::SetOnScreenKeyboard(bool has)
{
    m_options.onScreenKeyboard = has;
    Device::current().hasOnScreenKeyboard = has;
}

void Driver::OpenLink(const std::string& link)
{
    // For a game that is already running; a link to start with goes through the engine's launch
    // URL instead.
    Application::OnLinkReceived.Raise(link);
    Step();
}

void Driver::Notify(const Notification& notification)
{
    // Each kind reaches the game through its own event. The frame afterwards gives the game time
    // to act before the command answers.
    switch (notification.kind) {
    case Notification::Kind::LOCAL: Notifications::OnReceived.Raise(notification); break;
    case Notification::Kind::PUSH: EnginePushReceiver::current().OnOpened.Raise(notification); break;
    case Notification::Kind::ENGAGEMENT_PUSH: EngagementPushReceiver::current().OnOpened.Raise(notification); break;
    }
    Step();
}

Json Driver::ScheduledNotifications() const
{
    // Read once, so that all are measured from the same moment. The difference is cut to whole
    // seconds and is negative once the time has passed.
    const DateTime now = DateTime::UtcNow();
    return Json::ArrayOf(Notifications::current().scheduled(), [now](const ScheduledNotification& notification) {
        return Json::Object({{"name", notification.name}, {"number", notification.number},
            {"title", notification.title}, {"body", notification.body},
            {"inSeconds", static_cast<int64_t>((notification.due - now).totalSeconds())}});
    });
}

void Driver::TapNotification(const std::string& name, bool cold)
{
    const auto scheduled = Notifications::current().scheduled();
    if (std::ranges::find(scheduled, name, &ScheduledNotification::name) == scheduled.end())
        throw DriverError(fmt::format("no notification \"{}\" is scheduled", name));
    const Notification tapped{.kind = Notification::Kind::LOCAL, .id = name};
    if (cold) {
        // Must be written before the restart, as the new game finds it in the data folder.
        OpenNextStartFrom(tapped);
        return Restart();
    }
    if (!Application::isPaused())
        throw DriverError("the game is in front: pause it first, or tap with cold");
    // Raised while the game is still paused, so it is already there when the game comes back to
    // the front.
    Notifications::OnReceived.Raise(tapped);
    Resume();
}

void Driver::OpenNextStartFrom(const Notification& notification)
{
    // A killed game cannot be sent an event, so the tap is left in a file for the next start to
    // read.
    Files::WriteAt(dataDir() / Notifications::ANSWERS_FILE, Json::Object({{"opened", notification.ToJson()}}).Dump());
}

void Driver::SetFault(const std::string& name, const std::string& value)
{
    // Applied before it is stored: a fault refused here with an exception is not kept for later
    // starts.
    rummage::SetFault(name, value);
    m_options.faults[name] = value;
}

void Driver::ScriptReply(const std::string& path, std::optional<server::InProcessTransport::ScriptedReply> reply)
{
    if (!m_options.serverUrl.empty())
        throw DriverError("only the server in process can be scripted, not one given by --server");
    // Scripts belong to the transport, which outlives the engine, so they hold across restarts
    // until cleared.
    if (reply)
        m_transport->Script(path, *std::move(reply));
    else
        m_transport->ClearScript(path);
}

void Driver::SetServerValue(const std::string& name, const std::string& jsonText)
{
    if (!m_options.serverUrl.empty())
        throw DriverError("the values of a server given by --server are set on its own command line");
    // The server's refusal becomes the driver's own kind of error, and the value is then not
    // stored below.
    try {
        m_transport->server().SetValue(name, jsonText);
    } catch (const std::invalid_argument& failure) {
        throw DriverError(failure.what());
    }
    m_options.serverValues[name] = jsonText;
}

void Driver::Pause()
{
    // Takes no frame, unlike Resume, and does not stop Step from being called while the game is in
    // the background.
    Application::setPaused(true);
}

void Driver::Resume()
{
    Application::setPaused(false);
    Step();
}

void Driver::Quit()
{
    // Sets the flag and detects a second quit in one go. From here on Step throws until Restart
    // clears the flag.
    if (std::exchange(m_hasQuit, true))
        throw DriverError("the game has quit: restart starts it again");
    Application::Quit();
    Application::OnQuit.Raise();
}

void Driver::Restart(double secondsAway)
{
    m_hasQuit = false;
    // The time is read while the old engine is still there, so Restart(3600) begins one hour after
    // the moment the old game had reached. The game is not told that it ends, as it is in Quit.
    MakeEngine(DateTime::UtcNow().AddSeconds(secondsAway));
    Start();
}

void Driver::Show(std::string_view id)
{
    // An empty top means that the windows do not exist yet.
    WaitFor("the game to load", [this] { return !top().empty(); });
    // The editor writes level files: here, those of a copy.
    if (id == "levelEditor" && !std::filesystem::exists(dataDir() / LEVELS_COPY))
        LevelEditorFolder::UseCopyIn(dataDir() / LEVELS_COPY);
    // One id serves both kinds: a name in the screens' list is opened as a screen, any other is
    // tried as a popup. The fader is hidden by hand for a screen, as TakesInput refuses while it
    // is active.
    const auto screens = ScreenManager::instance().stack().listedNames();
    if (std::ranges::find(screens, id) != screens.end()) {
        ScreenManager::instance().SetScreen(id);
        Fader::instance().Hide();
    } else {
        PopupManager::instance().Show(id);
    }
    // A popup that finds nothing to show closes as it opens.
    if (top() != id)
        throw DriverError(fmt::format("no window \"{}\" could be opened, or it had nothing to show", id));
    // Gives the window a second to finish opening before the next command.
    Wait(1);
}

std::string Driver::top() const
{
    // Show and AskServer wait for this to be no longer empty, and so depend on the empty text
    // while the game loads.
    if (!PopupManager::IsAlive())
        return "";
    const PopupManager& popups = PopupManager::instance();
    return popups.showing() ? popups.currentPopupName() : ScreenManager::instance().currentScreenName();
}

Json Driver::SavedProfile() const
{
    // Read from the file and not from the running game, so it shows what a kill would leave. Null
    // before the first save.
    const auto file = Files::Read(Profile::ENCRYPTED_FILE_NAME);
    return file ? Json::Parse(Profile::DecryptData(*file)) : Json();
}

Json Driver::State() const
{
    // Until the windows exist, empty values take their place, so the answer has the same members
    // at any time.
    const bool isLoaded = PopupManager::IsAlive();
    return Json::Object({
        {"screen", isLoaded ? ScreenManager::instance().currentScreenName() : ""},
        {"popups", isLoaded ? Json::ArrayOf(PopupManager::instance().stack().names()) : Json::Array()},
        {"shownWith", isLoaded ? DescribeShownParams() : Json::Object()},
        {"level", Player::DescribeLevel()},
        {"profile", SavedProfile()},
    });
}

Json Driver::TakeEvents()
{
    // Hands over the events and leaves an empty list, so each one is reported once.
    return std::exchange(m_events, Json::Array());
}

Json Driver::TakeRequests()
{
    return TakeExchanges(m_unreadRequests, "requests", [](const server::InProcessTransport::Exchange& exchange) {
        const HttpRequest& request = exchange.request;
        // Null tells TakeExchanges to leave this one out: only posts to the game server are listed
        // here, while TakeHttp lists all.
        if (!request.url.starts_with(ServerAddresses::gameServer()) || request.method != "POST")
            return Json();
        return Json::Object({{"path", exchange.path}, {"body", Json::TryParse(request.body).value_or(request.body)},
            {"reply", DescribeReply(exchange.reply)}});
    });
}

Json Driver::TakeHttp()
{
    return TakeExchanges(m_unreadHttp, "http", [](const server::InProcessTransport::Exchange& exchange) {
        Json description = Json::Object({{"method", exchange.request.method}, {"url", exchange.request.url},
            {"headers", DescribeHeaders(exchange.request.headers)}});
        if (!exchange.request.body.empty())
            description.Set("body", DescribeBody(exchange.request.body));
        description.Set("reply", DescribeReply(exchange.reply));
        return description;
    });
}

void Driver::CollectExchanges()
{
    // The transport has one log but there are two readers, so each gets its own copy, and reading
    // one does not take anything from the other. Beyond the limit the oldest go first and are
    // counted; the log is cleared only after both have copied it.
    for (UnreadExchanges* unread : {&m_unreadRequests, &m_unreadHttp}) {
        std::ranges::copy(m_transport->log(), std::back_inserter(unread->exchanges));
        for (; unread->exchanges.size() > MAX_UNREAD_REQUESTS; ++unread->dropped)
            unread->exchanges.pop_front();
    }
    m_transport->ClearLog();
}

Json Driver::TakeExchanges(UnreadExchanges& unread, std::string_view reader,
    const std::function<Json(const server::InProcessTransport::Exchange&)>& describe)
{
    // Over real sockets nothing here sees them, and an empty list would pass for none sent.
    if (!m_options.serverUrl.empty())
        throw DriverError("seen only with the server in process, not with --server");
    // Fetches the latest exchanges first, so that the list and the count of dropped ones are up to
    // date.
    CollectExchanges();
    if (unread.dropped > 0)
        Log::Warning(
            "[Driver] The oldest {} requests were dropped unread from `{}`", std::exchange(unread.dropped, 0), reader);
    Json exchanges = Json::Array();
    // The queue is emptied as the loop begins, so the next call starts with newer exchanges. The
    // warning above resets its count in the same way.
    for (const server::InProcessTransport::Exchange& exchange : std::exchange(unread.exchanges, {})) {
        if (Json description = describe(exchange); !description.isNull())
            exchanges.Add(std::move(description));
    }
    return exchanges;
}

Json Driver::AskServer(const std::string& method, std::string_view path, Json body)
{
    // The player's token is read from the profile below, which has to wait for the game.
    WaitFor("the game to load", [this] { return !top().empty(); });
    if (!body.isObject())
        throw DriverError("the body of a request to the game server is a JSON object");
    // A token in the given body is kept, so a test can ask as another player or with a wrong one.
    if (!body.Has("token"))
        body.Set("token", Profile::instance().server().token);
    // Shared, as a reply that comes after the wait has given up still lands here.
    const auto reply = std::make_shared<std::optional<HttpResponse>>();
    Http::Send(m_subscriptions,
        {.url = ServerManager::EndpointUrl(path), .method = method, .body = body.Dump(), .timeout = PATIENCE},
        [reply](const HttpResponse& response) { *reply = response; });
    // Twice the request's own timeout, so that a silent server ends in a described reply with its
    // error before this wait gives up.
    WaitFor(
        "the game server's reply", [&reply] { return reply->has_value(); }, 2 * PATIENCE);
    return DescribeReply(**reply);
}

void Driver::KeepAdsCalls()
{
    // Taking them empties the source, so they are added to those kept from earlier engines instead
    // of replacing them.
    const Json calls = AdsCalls::Take();
    for (const Json& call : calls.items())
        m_adsCalls.Add(call);
}

Json Driver::TakeAdsCalls()
{
    KeepAdsCalls();
    return std::exchange(m_adsCalls, Json::Array());
}

} // namespace rummage
