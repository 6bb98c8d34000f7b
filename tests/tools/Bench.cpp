// The figures that scripts/bench prints; docs/Speed.md has their bounds. To hold on a busy machine, work on one
// thread is timed by that thread's CPU clock, and work on several by the best of some tries on the wall clock.
#include "app/windows/ScreenManager.h"
#include "backend/server/ServerAddresses.h"
#include "backend/server/ServerPaths.h"
#include "engine/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Video.h"
#include "engine/ui/Display.h"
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

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>

namespace rummage {
namespace {

constexpr const char* RUN_TO_SPLASH = "--run-to-splash";
/// Every feature has unlocked by then.
constexpr int LATE_LEVEL = 104;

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

/// The game screen with a board of just so many items, grown from a smaller built-in level.
class BoardOf {
public:
    BoardOf(int items, std::string_view levelFile) : m_properties(LevelProperties::FromResource(levelFile))
    {
        game.Play();
        m_properties.duration = 600;
        for (BoardItemProperties& kind : m_properties.board.items)
            kind.count = 3;
        Start();
        for (size_t i = 0; level().board().count() < items && i < Board::MAX_ITEMS; ++i) {
            m_properties.board.items[i % m_properties.board.items.size()].count += 3;
            Start();
        }
        if (level().board().count() != items)
            throw DriverError(fmt::format("the board has {} items, not {}", level().board().count(), items));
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

    Driver game{{.profile = PlayerAtLevel(LATE_LEVEL)}};

private:
    LevelProperties m_properties;
};

BoardOf LargestBoard()
{
    return BoardOf(Board::MAX_ITEMS, "Levels/Normal/Level0290.json");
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
            glFinish();
        }
    }

private:
    std::optional<Gl::RenderTarget> m_target;
};

/// A first launch as the game's own main makes it, on the real clock, up to the splash screen's first drawn frame.
int RunToSplash(const char* dataDir)
{
    AudioDevice::HushLibraries();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!Video::OpenWindow("Rummage", EngineOptions().screenSize))
        return EXIT_FAILURE;
    Engine engine({.dataDir = dataDir, .audio = true});
    server::GameServer localServer(engine.options().dataDir / "server.db");
    const server::LoopbackServer listener(localServer);
    if (!ServerAddresses::UseServer(listener.url()))
        return EXIT_FAILURE;
    const Tracked owner;
    Loader::OnEnded.Subscribe(owner, [] { Application::Quit(); });
    StartGame(engine.scene());
    RunDesktopLoop(engine);
    glFinish();
    std::_Exit(EXIT_SUCCESS);
}

// First of all, since the peak is that of the whole process.
void Memory(benchmark::State& state)
{
    Driver game({.profile = PlayerAtLevel(LATE_LEVEL)});
    for (auto _ : state) {
        game.Play();
        game.Win();
        game.Home();
    }
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    state.counters["memory_mb"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(Memory)->Iterations(20);

void Start(benchmark::State& state)
{
    state.counters["start_ms"] = BestTimeOf(state, WallMs, [] {
        const TempDir data;
        const char* arguments[] = {"/proc/self/exe", RUN_TO_SPLASH, data.path().c_str(), nullptr};
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0
            || waitpid(child, &status, 0) != child || status != 0)
            throw DriverError("the game did not reach its splash screen");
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
    for (auto _ : state) {
        board.Toss();
        movingMs += TimeOf(CpuMs, [&] { board.game.Step(FRAMES); });
    }
    state.counters["level_over_physics"] = movingMs / bulletMs;

    board.game.WaitFor("the heap to rest", Physics::isAtRest);
    const double restingMs = TimeOf(CpuMs, [&] { board.game.Step(FRAMES * state.iterations()); });
    state.counters["rest_over_moving"] = restingMs / movingMs;
}
BENCHMARK(PhysicsShare)->Iterations(5);

void LevelDrawing(benchmark::State& state)
{
    constexpr int FRAMES = 6;
    {
        BoardOf board(120, "Levels/Normal/Level0104.json");
        Screenless screen;
        board.Toss();
        state.counters["level_frame_ms"] = BestTimeOf(state, WallMs, [&] { screen.Play(board.game, FRAMES); }) / FRAMES;
    }
    BoardOf board = LargestBoard();
    Screenless().Play(board.game, 2);
    state.counters["level_draw_calls"] = Renderer::frameDrawCalls();
}
BENCHMARK(LevelDrawing)->Iterations(25);

void HomeDrawing(benchmark::State& state)
{
    Driver game({.profile = PlayerAtLevel(LATE_LEVEL)});
    GoHomeAfterAWin(game);
    Screenless screen;
    for (auto _ : state)
        screen.Play(game, 1);
    state.counters["home_draw_calls"] = Renderer::frameDrawCalls();
}
BENCHMARK(HomeDrawing)->Iterations(2);

void HomeFrame(benchmark::State& state)
{
    Driver game({.profile = PlayerAtLevel(LATE_LEVEL)});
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
    Driver game({.profile = PlayerAtLevel(LATE_LEVEL)});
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
    if (argc == 3 && std::string_view(argv[1]) == rummage::RUN_TO_SPLASH)
        return rummage::RunToSplash(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    rummage::FigurePrinter printer;
    return benchmark::RunSpecifiedBenchmarks(&printer) > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
