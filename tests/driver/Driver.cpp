#include "tests/driver/Driver.h"

#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "app/windows/transitions/Fader.h"
#include "backend/server/ServerAddresses.h"
#include "backend/server/ServerManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/Application.h"
#include "engine/core/Assets.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/scene/Time.h"
#include "engine/ui/Display.h"
#include "engine/values/Hash.h"
#include "game/Game.h"
#include "gameflow/boosters/BoosterInfo.h"
#include "level/tutorials/TutorialProperties.h"
#include "platform/Device.h"
#include "platform/analytics/EngineServices.h"
#include "platform/analytics/RemoteConfigService.h"
#include "platform/analytics/StandIn.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSettings.h"
#include "profile/core/ProfileTutorials.h"
#include "profile/economy/ProfileChests.h"
#include "profile/economy/ProfilePacks.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "server/InProcessTransport.h"
#include "tests/driver/Player.h"
#include "tools/leveleditor/model/LevelEditorFolder.h"

#include <thread>

namespace rummage {
namespace {

/// In the data folder.
constexpr const char* LEVELS_COPY = "levels";

std::chrono::system_clock::time_point ToTimePoint(DateTime date)
{
    return std::chrono::system_clock::time_point(std::chrono::microseconds((date - DateTime::UNIX_EPOCH).ticks() / 10));
}

bool IsAwaitingServer()
{
    return !Clock::isReady() || (ServerManager::IsAlive() && ServerManager::instance().activeRequests() > 0);
}

bool TakesInput(std::string_view id)
{
    if (!Fader::IsAlive() || Fader::instance().isActive() || BusyOverlay::instance().showing())
        return false;
    const PopupManager& popups = PopupManager::instance();
    if (const Popup* popup = popups.GetCurrentPopup())
        return popups.currentPopupName() == id && popup->displayState() == Popup::DisplayState::SHOWING;
    const ScreenManager& screens = ScreenManager::instance();
    return screens.currentScreenName() == id && screens.GetCurrentScreen()->IsInputEnabled();
}

} // namespace

Json PlayerAtLevel(int level)
{
    const Engine engine({.simulatedNow = ToTimePoint(DriverOptions().now)});
    Config::instance().Load();
    Profile::instance().player().termsAccepted = true;
    Profile::instance().settings().general.consent = AdvertisingConsent::GRANTED;
    Profile::instance().progress().savedLevel = level - 1;
    Profile::instance().packs().level = std::max(level, ProfilePacks::ITEM_PACKS_START_LEVEL) - 1;
    // Otherwise the booster package would open by itself a second into most tests, as soon as a video has loaded.
    Profile::instance().boostPackageOffer().lastOfferShownLevel = level - 1;
    Profile::instance().chests().ResetLevelsObjective();
    for (const BoosterInfo& booster : BoosterInfo::all()) {
        if (booster.isUnlocked())
            Profile::instance().player().shownBoostIntroIds.emplace(booster.key);
    }
    // Otherwise the level of a missed tutorial would be played in place of this one.
    for (const TutorialProperties& tutorial : TutorialProperties::LoadAll()) {
        if (tutorial.level() < level - 1)
            Profile::instance().tutorials().completed.insert(tutorial.id);
    }
    if (level > 1)
        Profile::instance().progress().savedGame = {};
    return Profile::Serialize();
}

Driver::Driver(DriverOptions options) : m_options(std::move(options)), m_random(static_cast<int64_t>(m_options.seed))
{
    if (m_options.dataDir.empty())
        m_options.dataDir = m_temporary.path();
    if (m_options.serverDatabase.empty())
        m_options.serverDatabase = dataDir() / "server.db";
    // The folder is held before anything in it changes, so a driver refused there harms no game that runs on it.
    MakeEngine(m_options.now);
    if (!m_options.profile.isNull())
        Files::WriteAt(dataDir() / Profile::ENCRYPTED_FILE_NAME, Profile::EncryptData(m_options.profile.Dump()));
    if (!m_options.remote.isNull())
        Files::WriteAt(dataDir() / RemoteConfigService::ANSWERS_FILE, m_options.remote.Dump());

    // The server's past is mixed in, so that a second run on one folder is not dealt the ids of the first.
    const int32_t past = StableHash(Files::ReadAt(m_options.serverDatabase).value_or(""));
    m_transport = std::make_shared<server::InProcessTransport>(m_options.serverDatabase, DateTime::UtcNow);
    m_transport->server().SeedIds(static_cast<int64_t>(m_options.seed) ^ past);
    m_transport->setCountry(m_options.country);
    StandIn::OnWritten.Subscribe(m_subscriptions, [this](std::string_view journal, const Json& line) {
        if (journal == EngineServices::JOURNAL && line["call"] == "RecordEvent")
            m_events.Add(Json::Object({{"name", line["name"]}, {"params", line["params"]}}));
    });
    Start();
}

Driver::~Driver() = default;

void Driver::MakeEngine(DateTime now)
{
    m_engine.reset();
    // A device does not repeat its random numbers from one start to the next.
    m_engine.emplace(EngineOptions{.dataDir = dataDir(),
        .seed = m_options.seed + 1000003 * m_starts++,
        .simulatedNow = ToTimePoint(now),
        .systemLanguage = m_options.language,
        .launchUrl = std::exchange(m_options.link, "")});
}

void Driver::Start()
{
    Display::Resize(m_options.size);
    // The level editor's copy of the level files, once it has made one, is what this device plays.
    if (std::filesystem::exists(dataDir() / LEVELS_COPY))
        Assets::Overlay(dataDir() / LEVELS_COPY);
    if (m_options.serverUrl.empty())
        Http::setTransport(m_transport);
    else if (!ServerAddresses::UseServer(m_options.serverUrl))
        throw DriverError("the server must be an https address, or an http one on this machine");
    SetOnline(!m_options.offline);
    for (const auto& [key, value] : m_options.config.members())
        Config::instance().ReplaceBuiltIn(key, value);
    StartGame(m_engine->scene());
}

void Driver::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // A real server answers in real time, which simulated frames would outrun.
        if (!m_options.serverUrl.empty() && IsAwaitingServer())
            std::this_thread::sleep_for(std::chrono::duration<float>(FRAME));
        m_engine->Frame(FRAME);
    }
}

void Driver::Wait(float seconds)
{
    Step(static_cast<int>(std::lround(seconds / FRAME)));
}

void Driver::WaitFor(std::string_view what, const std::function<bool()>& condition, float patience)
{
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
    Time::Skip(seconds);
    Step();
}

void Driver::FollowTutorial()
{
    Player(*this).FollowTutorial();
}

void Driver::Win()
{
    Player(*this).Win();
}

void Driver::FillTray()
{
    Player(*this).FillTray();
}

void Driver::SetOnline(bool online)
{
    m_options.offline = !online;
    m_transport->setOnline(online);
    Device::current().isInternetReachable = online;
}

void Driver::OpenLink(const std::string& link)
{
    Application::OnLinkReceived.Raise(link);
    Step();
}

void Driver::Pause()
{
    Application::setPaused(true);
}

void Driver::Resume()
{
    Application::setPaused(false);
    Step();
}

void Driver::Restart()
{
    MakeEngine(DateTime::UtcNow());
    Start();
}

void Driver::Show(std::string_view id)
{
    WaitFor("the game to load", [this] { return !top().empty(); });
    // The editor writes level files: here, those of a copy.
    if (id == "levelEditor" && !std::filesystem::exists(dataDir() / LEVELS_COPY))
        LevelEditorFolder::UseCopyIn(dataDir() / LEVELS_COPY);
    const auto screens = ScreenManager::instance().stack().listedNames();
    if (std::ranges::find(screens, id) != screens.end()) {
        ScreenManager::instance().SetScreen(id);
        Fader::instance().Hide();
    } else {
        PopupManager::instance().Show(id);
    }
    if (top() != id)
        throw DriverError(fmt::format("no window \"{}\" could be opened", id));
    Wait(1);
}

std::string Driver::top() const
{
    if (!PopupManager::IsAlive())
        return "";
    const PopupManager& popups = PopupManager::instance();
    return popups.showing() ? popups.currentPopupName() : ScreenManager::instance().currentScreenName();
}

Json Driver::SavedProfile() const
{
    const auto file = Files::Read(Profile::ENCRYPTED_FILE_NAME);
    return file ? Json::Parse(Profile::DecryptData(*file)) : Json();
}

Json Driver::State() const
{
    const bool isLoaded = PopupManager::IsAlive();
    return Json::Object({
        {"screen", isLoaded ? ScreenManager::instance().currentScreenName() : ""},
        {"popups", isLoaded ? Json::ArrayOf(PopupManager::instance().stack().names()) : Json::Array()},
        {"level", Player::DescribeLevel()},
        {"profile", SavedProfile()},
    });
}

Json Driver::TakeEvents()
{
    return std::exchange(m_events, Json::Array());
}

Json Driver::TakeRequests()
{
    // Over real sockets nothing here sees them, and an empty list would pass for none sent.
    if (!m_options.serverUrl.empty())
        throw DriverError("seen only with the server in process, not with --server");
    Json requests = Json::Array();
    for (const auto& [path, request, status] : m_transport->log()) {
        if (request.url.starts_with(ServerAddresses::gameServer()) && request.method == "POST")
            requests.Add(Json::Object({{"path", path}, {"body", Json::TryParse(request.body).value_or(request.body)}}));
    }
    m_transport->ClearLog();
    return requests;
}

} // namespace rummage
