// The figures that scripts/bench prints; docs/Speed.md has their bounds. To hold on a busy machine, work on one
// thread is timed by that thread's CPU clock, and work on several by the best of some tries on the wall clock. Unless
// a figure says otherwise, it is of a late player with every feature switched on.
#include "app/windows/ScreenManager.h"
#include "backend/server/ServerAddresses.h"
#include "backend/server/ServerPaths.h"
#include "engine/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Video.h"
#include "engine/scene/Time.h"
#include "engine/ui/Display.h"
#include "engine/values/Strings.h"
#include "game/EveryFeature.h"
#include "game/Game.h"
#include "game/Loader.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/data/LevelProperties.h"
#include "profile/Profile.h"
#include "profile/purchases/ProfilePurchases.h"
#include "segmentation/RemoteConfigManager.h"
#include "server/GameServer.h"
#include "server/LoopbackServer.h"
#include "server/Routes.h"
#include "tests/driver/Driver.h"
#include "tests/profile/FullProfile.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <fstream>
#include <future>
#include <set>

namespace rummage {
namespace {

constexpr const char* RUN_TO_SPLASH = "--run-to-splash";
constexpr const char* WIN_LEVELS = "--win-levels";
constexpr const char* DRAWN = "drawn";
/// Every feature has unlocked by then.
constexpr int LATE_LEVEL = 104;
constexpr int LEVELS_WON = 20;

double CpuMs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double WallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double TimeOf(double (*clock)(), const std::function<void()>& work)
{
    const double start = clock();
    work();
    return clock() - start;
}

double BestTimeOf(benchmark::State& state, double (*clock)(), const std::function<void()>& work)
{
    double best = DBL_MAX;
    for (auto _ : state)
        best = std::min(best, TimeOf(clock, work));
    return best;
}

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// Computed once, before any game runs. The holiday challenge stays off: the driver's way home cannot leave its screen
/// while a level waits there, since only playing it or keeping it for later leads out.
const Json& EverySwitchOn()
{
    static const Json switches = [] {
        Json all = EveryFeatureOn();
        all.Remove("holidayChallenges.enabled");
        return all;
    }();
    return switches;
}

/// Drawing all frames of many levels on the processor would take many minutes; windows and models are the same.
constexpr int DRAWN_EVERY = 10;

DriverOptions LatePlayer(bool drawn = false)
{
    return {.profile = PlayerAtLevel(LATE_LEVEL), .config = EverySwitchOn(), .drawnEvery = drawn ? DRAWN_EVERY : 0};
}

/// What a board is grown from.
struct BoardSource {
    std::string_view levelFile;
    /// Items in boxes and chests come out onto the board.
    bool loose = true;
    /// Item kinds of the file that the board leaves out.
    std::set<std::string> leftOut;
};

/// The game screen with a board of just so many items, grown from a smaller built-in level.
class BoardOf {
public:
    BoardOf(int items, const BoardSource& source, DriverOptions options = LatePlayer())
        : game(std::move(options)), m_properties(LevelProperties::FromResource(source.levelFile))
    {
        game.Home();
        game.Play();
        m_properties.duration = 600;
        const auto isLeftOut = [&](const auto& kind) { return source.leftOut.contains(kind.id); };
        std::erase_if(m_properties.goals.items, isLeftOut);
        std::erase_if(m_properties.board.items, isLeftOut);
        for (GoalItemProperties& kind : m_properties.goals.items)
            kind.container = source.loose ? ItemContainer::NONE : kind.container;
        for (BoardItemProperties& kind : m_properties.board.items) {
            kind.container = source.loose ? ItemContainer::NONE : kind.container;
            kind.count = 3;
        }
        Start();
        for (size_t i = 0; level().board().count() < items && i < Board::MAX_ITEMS; ++i) {
            m_properties.board.items[i % m_properties.board.items.size()].count += 3;
            Start();
        }
        // The items that features add to a board need not come in threes, and their number is drawn anew at each
        // start, so the count is tried until it comes out right.
        for (int tries = 0; tries < 100 && level().board().count() != items; ++tries) {
            int& count = m_properties.board.items.front().count;
            count = std::max(0, count + items - level().board().count());
            Start();
        }
        const int loose = static_cast<int>(level().board().items().size());
        if (level().board().count() != items || (source.loose && loose != items))
            throw DriverError(
                fmt::format("the board has {} items, {} of them loose, not {}", level().board().count(), loose, items));
        game.WaitFor("play to begin", [] { return level().state() == Level::State::GAME_ON; });
    }

    void Start()
    {
        const Object& screen = ScreenManager::instance().GetCurrentScreen()->object();
        const Vec2 first = screen.Find("LocatorTopLeft")->position();
        const Vec2 second = screen.Find("LocatorBottomRight")->position();
        level().Clear();
        level().Play({glm::min(first, second), glm::max(first, second)}, &m_properties);
        game.Step();
    }

    static void Toss() { level().board().Shuffle({}, 0); }
    static Level& level() { return *Level::current(); }

    Driver game;

private:
    LevelProperties m_properties;
};

constexpr std::string_view LARGEST_BOARD_FILE = "Levels/Normal/Level0290.json";

BoardOf LargestBoard()
{
    return BoardOf(Board::MAX_ITEMS, {LARGEST_BOARD_FILE});
}

/// A win has put the player into the tournaments.
void GoHomeAfterAWin(Driver& game)
{
    game.Play();
    game.Win();
    game.Home();
    game.Wait(10);
    game.Home();
}

/// Draws frames as the window would, and waits until the last pixel is there.
class Screenless {
public:
    Screenless()
    {
        if (!Video::OpenOffscreen())
            throw DriverError("cannot draw");
        m_target.emplace(Display::size());
    }

    void Play(Driver& game, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            game.Step();
            m_target->Bind();
            Renderer::DrawFrame();
            Gl::Finish();
        }
    }

private:
    std::optional<Gl::RenderTarget> m_target;
};

/// The remote parameters that switch every feature on, as the remote service would give them.
Json EverySwitchOnRemotely()
{
    Json parameters = Json::Object();
    for (const auto& [key, value] : EverySwitchOn().members())
        parameters.Set("config_" + Replace(key, ".", "_"), value);
    return parameters;
}

/// A first launch as the game's own main makes it, on the real clock, up to the splash screen's first drawn frame.
int RunToSplash(const char* dataDir)
{
    const Assets::BackgroundScan scan = Assets::ScanInBackground();
    AudioDevice::HushLibraries();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // As in the game, the local server opens while the window does.
    std::optional<server::GameServer> localServer;
    std::optional<server::LoopbackServer> listener;
    auto serverStart = std::async(std::launch::async,
        [&] { listener.emplace(localServer.emplace(std::filesystem::path(dataDir) / "server.db")); });
    if (!Video::OpenWindow("Rummage", EngineOptions().screenSize))
        return EXIT_FAILURE;
    Engine engine({.dataDir = dataDir, .audio = true});
    serverStart.get();
    if (!ServerAddresses::UseServer(listener->url()))
        return EXIT_FAILURE;
    const Tracked owner;
    Loader::OnEnded.Subscribe(owner, [] { Application::Quit(); });
    StartGame(engine.scene());
    RunDesktopLoop(engine);
    Gl::Finish();
    std::_Exit(EXIT_SUCCESS);
}

/// A late player wins that many levels, each frame drawn or not.
int WinLevels(int levels, bool drawn)
{
    Driver game(LatePlayer(drawn));
    for (int i = 0; i < levels; ++i) {
        game.Play();
        game.Win();
        game.Home();
    }
    std::_Exit(EXIT_SUCCESS);
}

/// Runs this program again with those arguments, and tells how the run went.
rusage RunThisAgain(std::vector<std::string> arguments, std::string_view what)
{
    arguments.insert(arguments.begin(), "/proc/self/exe");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0
        || wait4(child, &status, 0, &usage) != child || status != 0)
        throw DriverError(fmt::format("the game did not {}", what));
    return usage;
}

/// Peak resident, in its own process, since the peak is that of a whole process.
void PeakMemory(benchmark::State& state, bool drawn)
{
    for (auto _ : state) {
        std::vector<std::string> arguments{WIN_LEVELS, std::to_string(LEVELS_WON)};
        if (drawn)
            arguments.push_back(DRAWN);
        const rusage usage = RunThisAgain(arguments, "win its levels");
        state.counters[drawn ? "drawn_memory_mb" : "memory_mb"] = usage.ru_maxrss / 1024.0;
    }
}
BENCHMARK_CAPTURE(PeakMemory, Undrawn, false)->Iterations(1);
BENCHMARK_CAPTURE(PeakMemory, Drawn, true)->Iterations(1);

void Start(benchmark::State& state)
{
    state.counters["start_ms"] = BestTimeOf(state, WallMs, [] {
        const TempDir data;
        std::ofstream(data.path() / "RemoteConfig.json") << EverySwitchOnRemotely().Dump();
        RunThisAgain({RUN_TO_SPLASH, data.path()}, "reach its splash screen");
    });
}
BENCHMARK(Start)->Iterations(5);

void LevelStart(benchmark::State& state)
{
    BoardOf board = LargestBoard();
    state.counters["level_start_ms"] = TimeOf(CpuMs, [&] {
        for (auto _ : state)
            board.Start();
    }) / state.iterations();
}
BENCHMARK(LevelStart)->Iterations(10);

/// The item kinds of the level that a late player starts with.
std::set<std::string> KindsOfTheFirstLevel()
{
    const LevelProperties first
        = LevelProperties::FromResource(fmt::format("Levels/Normal/Level{:04}.json", LATE_LEVEL));
    std::set<std::string> kinds;
    for (const auto& kind : first.goals.items)
        kinds.insert(kind.id);
    for (const auto& kind : first.board.items)
        kinds.insert(kind.id);
    return kinds;
}

// A restart is a new run, which builds every model again when it is first needed. The player's first level shares no
// kind with the large board.
void LevelStartCold(benchmark::State& state)
{
    BoardOf board(Board::MAX_ITEMS, {LARGEST_BOARD_FILE, true, KindsOfTheFirstLevel()});
    double best = DBL_MAX;
    for (auto _ : state) {
        board.game.Restart();
        board.game.Home();
        board.game.Play();
        best = std::min(best, TimeOf(CpuMs, [&] { board.Start(); }));
    }
    state.counters["level_start_cold_ms"] = best;
}
BENCHMARK(LevelStartCold)->Iterations(3);

/// A world of Bullet's own settings with copies of the bodies of another world, which take the poses and speeds of
/// their originals whenever asked.
class BareWorld {
public:
    explicit BareWorld(const btDynamicsWorld& original)
    {
        for (int i = 0; i < original.getNumCollisionObjects(); ++i) {
            if (btRigidBody* body = btRigidBody::upcast(original.getCollisionObjectArray()[i]))
                Copy(*body);
        }
    }

    ~BareWorld()
    {
        for (const auto& [original, copy] : m_bodies)
            m_dynamics.removeRigidBody(copy.get());
    }

    void Follow()
    {
        for (const auto& [original, copy] : m_bodies) {
            // As in the game's world, a body changes layer by leaving the world and coming back.
            if (!original->getBroadphaseHandle())
                continue;
            const btBroadphaseProxy& layer = *original->getBroadphaseHandle();
            const btBroadphaseProxy& copied = *copy->getBroadphaseHandle();
            if (layer.m_collisionFilterGroup != copied.m_collisionFilterGroup
                || layer.m_collisionFilterMask != copied.m_collisionFilterMask) {
                m_dynamics.removeRigidBody(copy.get());
                m_dynamics.addRigidBody(copy.get(), layer.m_collisionFilterGroup, layer.m_collisionFilterMask);
            }
            copy->setWorldTransform(original->getWorldTransform());
            copy->setInterpolationWorldTransform(original->getInterpolationWorldTransform());
            copy->setLinearVelocity(original->getLinearVelocity());
            copy->setAngularVelocity(original->getAngularVelocity());
            copy->setGravity(original->getGravity());
        }
    }

    void Step() { m_dynamics.stepSimulation(Time::FIXED_DELTA_TIME, 0); }

private:
    void Copy(btRigidBody& body)
    {
        const btVector3 inverseInertia = body.getInvInertiaDiagLocal();
        const auto invert = [](btScalar value) { return value == 0 ? 0 : 1 / value; };
        const btScalar mass = invert(body.getInvMass());
        const btVector3 inertia(invert(inverseInertia.x()), invert(inverseInertia.y()), invert(inverseInertia.z()));
        auto copy = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, body.getCollisionShape(), inertia));
        copy->setWorldTransform(body.getWorldTransform());
        copy->setFlags(body.getFlags());
        copy->setCollisionFlags(body.getCollisionFlags());
        copy->setFriction(body.getFriction());
        copy->setRestitution(body.getRestitution());
        copy->setLinearFactor(body.getLinearFactor());
        copy->setAngularFactor(body.getAngularFactor());
        copy->forceActivationState(body.getActivationState());
        const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
        m_dynamics.addRigidBody(copy.get(), proxy.m_collisionFilterGroup, proxy.m_collisionFilterMask);
        m_bodies.emplace_back(&body, std::move(copy));
    }

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_dynamics{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
    std::vector<std::pair<const btRigidBody*, std::unique_ptr<btRigidBody>>> m_bodies;
};

// Bullet's own step of the same heap, frame by frame: the bare world takes the game's poses before each frame and
// steps once, as the game's world does in a frame.
void PhysicsShare(benchmark::State& state)
{
    constexpr int FRAMES = 120;
    BoardOf board = LargestBoard();

    // Bullet calls these two just inside its own step, so both times are of the very same bodies and contacts.
    static double bulletMs;
    btDynamicsWorld& bullet = PhysicsWorld::instance().dynamics();
    bullet.setInternalTickCallback([](btDynamicsWorld*, btScalar) { bulletMs -= CpuMs(); }, nullptr, true);
    bullet.setInternalTickCallback([](btDynamicsWorld*, btScalar) { bulletMs += CpuMs(); }, nullptr, false);
    bulletMs = 0;
    double movingMs = 0;
    double bareMs = 0;
    for (auto _ : state) {
        board.Toss();
        // The bodies take the tossed poses at the start of the next step.
        board.game.Step();
        BareWorld bare(bullet);
        for (int i = 0; i < FRAMES; ++i) {
            bare.Follow();
            bareMs += TimeOf(CpuMs, [&] { bare.Step(); });
            movingMs += TimeOf(CpuMs, [&] { board.game.Step(); });
        }
    }
    state.counters["level_over_physics"] = movingMs / bulletMs;
    state.counters["level_over_bare_physics"] = movingMs / bareMs;

    board.game.WaitFor("the heap to rest", Physics::isAtRest);
    const double restingMs = TimeOf(CpuMs, [&] { board.game.Step(FRAMES * state.iterations()); });
    state.counters["rest_over_moving"] = restingMs / movingMs;
}
BENCHMARK(PhysicsShare)->Iterations(5);

void LevelDrawing(benchmark::State& state)
{
    {
        BoardOf board(120, {"Levels/Normal/Level0104.json", false});
        Screenless screen;
        std::vector<double> frames;
        for (auto _ : state) {
            board.Toss();
            for (int i = 0; i < 30; ++i)
                frames.push_back(TimeOf(WallMs, [&] { screen.Play(board.game, 1); }));
        }
        state.counters["level_frame_ms"] = Median(frames);
    }
    BoardOf board = LargestBoard();
    Screenless().Play(board.game, 2);
    state.counters["level_draw_calls"] = Renderer::frameDrawCalls();
}
BENCHMARK(LevelDrawing)->Iterations(5);

void HomeDrawing(benchmark::State& state)
{
    Driver game(LatePlayer());
    GoHomeAfterAWin(game);
    Screenless screen;
    for (auto _ : state)
        screen.Play(game, 1);
    state.counters["home_draw_calls"] = Renderer::frameDrawCalls();
}
BENCHMARK(HomeDrawing)->Iterations(2);

void HomeFrame(benchmark::State& state)
{
    Driver game(LatePlayer());
    GoHomeAfterAWin(game);
    state.counters["home_frame_us"] = 1000 * TimeOf(CpuMs, [&] {
        for (auto _ : state)
            game.Step();
    }) / state.iterations();
}
BENCHMARK(HomeFrame)->Iterations(6000);

// On the driver's clock a write does not wait for the disk.
void Save(benchmark::State& state)
{
    constexpr size_t PURCHASES = 200;
    constexpr int SAVES = 10;
    Driver game(LatePlayer());
    game.Home();
    Profile::Deserialize(Json::Parse(FULL_PROFILE));
    auto& purchases = Profile::instance().previousPurchases().purchases;
    purchases.resize(PURCHASES, purchases.front());
    state.counters["save_ms"] = BestTimeOf(state, CpuMs, [] {
        for (int i = 0; i < SAVES; ++i)
            Profile::Save();
    }) / SAVES;
}
BENCHMARK(Save)->Iterations(30);

/// A new player's start, up to the home screen with the remote parameters applied.
double StartUpMs(const Json& remote)
{
    std::optional<Driver> game;
    return TimeOf(CpuMs, [&] {
        game.emplace(DriverOptions{.remote = remote});
        game->WaitFor("the remote parameters", [] { return RemoteConfigManager::instance().isLoaded(); });
        game->Home();
    });
}

/// The best time of a start with `input` less the best time of one with `none`, over the benchmark's iterations.
double AddedMs(
    benchmark::State& state, const std::function<double(const Json&)>& startMs, const Json& none, const Json& input)
{
    double bare = DBL_MAX;
    double loaded = DBL_MAX;
    for (auto _ : state) {
        bare = std::min(bare, startMs(none));
        loaded = std::min(loaded, startMs(input));
    }
    return loaded - bare;
}

void RemoteParameters(benchmark::State& state)
{
    constexpr int PARAMETERS = 100'000;
    Json remote = Json::Object();
    for (int i = 0; i < PARAMETERS; ++i)
        remote.Set(fmt::format("parameter{}", i), fmt::format("value of parameter {}", i));
    state.counters["remote_params_ms"] = AddedMs(state, StartUpMs, Json::Object(), remote);
}
BENCHMARK(RemoteParameters)->Iterations(3);

/// A start at which the web shop's list holds many transactions that give nothing, beyond a start with an empty list.
void WebShopList(benchmark::State& state)
{
    constexpr int TRANSACTIONS = 50'000;
    Json list = Json::Array();
    for (int id = 1; id <= TRANSACTIONS; ++id) {
        list.Add(Json::Object({{"internal_transaction_id", id}, {"provider_transaction_id", fmt::format("p{}", id)},
            {"total", Json::Object({{"amount", 1.99}})},
            {"items", Json::Array({Json::Object({{"id", "coins"}, {"quantity", 0}})})}}));
    }
    Driver game({.profile = PlayerAtLevel(26)});
    const auto startMs = [&](const Json& listed) {
        const std::string body = server::Envelope(listed).body;
        game.network().setInterceptor([&](std::string_view path) -> std::optional<HttpResponse> {
            return path == ServerPath::WEB_SHOP_TRANSACTIONS ? std::optional(HttpResponse{200, body}) : std::nullopt;
        });
        return TimeOf(CpuMs, [&] {
            game.Restart();
            game.Home();
        });
    };
    state.counters["web_shop_list_ms"] = AddedMs(state, startMs, Json::Array(), list);
}
BENCHMARK(WebShopList)->Iterations(2);

class FigurePrinter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            for (const auto& [name, figure] : run.counters)
                fmt::print("{} {:.4g}\n", name, figure.value);
        }
        std::fflush(stdout);
    }
};

} // namespace
} // namespace rummage

int main(int argc, char** argv)
try {
    if (argc == 3 && argv[1] == std::string_view(rummage::RUN_TO_SPLASH))
        return rummage::RunToSplash(argv[2]);
    if (argc >= 3 && argv[1] == std::string_view(rummage::WIN_LEVELS))
        return rummage::WinLevels(std::stoi(argv[2]), argc > 3 && argv[3] == std::string_view(rummage::DRAWN));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    rummage::FigurePrinter printer;
    return benchmark::RunSpecifiedBenchmarks(&printer) > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
