// The game in a process of its own, killed outright again and again, at times on a disk with no room for its save.
#include "engine/io/Files.h"
#include "game/EveryFeature.h"
#include "platform/store/TestStore.h"
#include "profile/Profile.h"
#include "tests/scenarios/soak/Rounds.h"
#include "tests/scenarios/soak/WriteWatch.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace rummage {
namespace {

namespace fs = std::filesystem;

constexpr int PACK_COINS = 100'000;
constexpr std::string_view BUYING = R"(home
tap ShopButton
wait 1
drag 10 950 10 200
drag 10 950 10 200
drag 10 950 10 200
drag 10 950 10 200
wait 1
tap CoinPack06/BuyButton
wait 0.6
tap TestStoreSheet/BuyButton
wait 1
)";
constexpr std::string_view PLAYING = "home\nplay\nwin\nmonkey 20\n";
/// The way home claims what the events hand out, and the hours skipped open and close them.
constexpr std::string_view PLAYING_EVERY_FEATURE = "home\nplay\nwin\nhome\nmonkey 20\nskip 20000\nhome\n";

/// A running rummage-drive. It is sent SIGKILL when this goes.
class GameProcess {
public:
    /// With `isDiskFull`, only small files can be written: the store's receipts, but not the profile.
    GameProcess(std::vector<std::string> arguments, const fs::path& commands, const fs::path& log, bool isDiskFull)
    {
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("rummage-drive");
        std::vector<const char*> argv{program.c_str()};
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        argv.push_back(nullptr);

        m_id = fork();
        if (m_id < 0)
            throw std::runtime_error("cannot start a process");
        if (m_id > 0)
            return;
        dup2(open(commands.c_str(), O_RDONLY), STDIN_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        if (const rlimit room{4096, 4096}; isDiskFull) {
            signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &room);
        }
        execv(argv[0], const_cast<char**>(argv.data()));
        _exit(127);
    }
    GameProcess(const GameProcess&) = delete;

    ~GameProcess()
    {
        int status = 0;
        kill(m_id, SIGKILL);
        waitpid(m_id, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself with " << status;
    }

    bool isRunning() const
    {
        siginfo_t ending{};
        return waitid(P_PID, m_id, &ending, WEXITED | WNOHANG | WNOWAIT) == 0 && ending.si_pid == 0;
    }

private:
    pid_t m_id;
};

class Kills : public SeededTest {
protected:
    Kills()
    {
        options.dataDir = folder.path() / "data";
        // No coin sale, so that a pack always pays the same.
        options.remote = Json::Object({{"config_seasonalStoreSale_enabled", false},
            {"config_generalStoreSale_weekendEnabled", false}, {"config_generalStoreSale_midweekEnabled", false}});
        DriverOptions first = options;
        first.profile = PlayerAtLevel(26);
        Driver(first).Home();
    }

    static int killCount() { return IsLongSoak() ? 10 : 4; }

    /// A moment taken from the clock would hardly ever fall between two writes, so they are counted instead.
    void RunAndKill(std::string_view commands, const std::function<void(const GameProcess&)>& awaitScene = {})
    {
        std::string script;
        for (int i = 0; i < 200; ++i)
            script += commands;
        const fs::path scriptFile = folder.path() / "commands";
        const fs::path log = folder.path() / "log";
        Files::WriteAt(scriptFile, script);
        options.now = options.now.AddHours(3);
        {
            const bool isDiskFull = OneIn(5);
            const fs::path world = isDiskFull ? ":memory:" : options.dataDir / "server.db";
            std::vector<std::string> arguments{"--data-dir", options.dataDir, "--server-db", world, "--now",
                options.now.ToIso8601(), "--seed", std::to_string(random.Next())};
            for (const auto& [key, value] : options.config.members())
                arguments.insert(arguments.end(), {"--config", key + "=" + value.Dump()});
            const GameProcess game(arguments, scriptFile, log, isDiskFull);
            const bool isAimed = awaitScene && !OneIn(4);
            if (isAimed)
                awaitScene(game);
            const WriteWatch watch(options.dataDir);
            for (int writes = random.Next(isAimed ? 8 : 80); writes >= 0; --writes)
                watch.AwaitOne([&game] { return game.isRunning(); });
            std::this_thread::sleep_for(
                std::chrono::microseconds(OneIn(2) ? 0 : random.Next(isAimed ? 3000 : 500'000)));
            lastSeen = Saved();
        }
        EXPECT_THAT(Files::ReadAt(log).value(), testing::Not(testing::HasSubstr("error: ")));
    }

    /// Throws when the file is torn.
    Json Saved() const
    {
        return Json::Parse(Profile::DecryptData(Files::ReadAt(options.dataDir / Profile::ENCRYPTED_FILE_NAME).value()));
    }

    int PaidOrders() const
    {
        const auto receipts = Files::ReadAt(options.dataDir / TestStore::RECEIPTS_FILE);
        return Json::Parse(receipts.value_or("{}"))["orderCount"].asInt();
    }

    /// Kill after kill, the level never goes back, and the game plays on from the last save.
    void ExpectNeverToLoseProgress(std::string_view commands);

    static int Coins(const Json& profile) { return profile["player"]["coins"].asInt(); }
    static int Purchases(const Json& profile)
    {
        return static_cast<int>(profile["previousPurchases"]["purchases"].size());
    }

    TempDir folder;
    DriverOptions options;
    /// The save as it was just before the last kill.
    Json lastSeen;
};

TEST_P(Kills, NeverLoseOrRepeatAPurchase)
{
    const int coinsAtFirst = Coins(Saved());
    for (int kill = 0; kill < killCount(); ++kill) {
        const int paidBefore = PaidOrders();
        RunAndKill(BUYING, [&](const GameProcess& game) {
            // An order that a full disk keeps open bars the next one, so that wait has an end.
            for (int i = 0; i < 10'000 && PaidOrders() == paidBefore && game.isRunning(); ++i)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
        });
        const Json saved = Saved();
        ASSERT_GE(Purchases(saved), Purchases(lastSeen));
        ASSERT_LE(Purchases(saved), PaidOrders());
        ASSERT_EQ(Coins(saved), coinsAtFirst + Purchases(saved) * PACK_COINS);
    }
    Driver(options).Home();
    EXPECT_EQ(Coins(Saved()), coinsAtFirst + PaidOrders() * PACK_COINS);
}

void Kills::ExpectNeverToLoseProgress(std::string_view commands)
{
    const auto levelOf = [](const Json& profile) { return profile["progress"]["level"].asInt(); };
    for (int kill = 0; kill < killCount(); ++kill) {
        const int levelBefore = levelOf(Saved());
        RunAndKill(commands);
        ASSERT_GE(levelOf(lastSeen), levelBefore);
        ASSERT_GE(levelOf(Saved()), levelOf(lastSeen));
    }
    const Json last = Saved();
    Driver(options).Home();
    EXPECT_EQ(levelOf(Saved()), levelOf(last));
    EXPECT_GE(Coins(Saved()), Coins(last));
}

TEST_P(Kills, NeverLoseProgress)
{
    ExpectNeverToLoseProgress(PLAYING);
}

// Every feature saves its own progress and prizes beside the level's, and claims them on the way home.
TEST_P(Kills, NeverLoseProgressWithEveryFeature)
{
    options.config = EveryFeatureOn();
    DriverOptions late = options;
    late.profile = PlayerAtLevel(110);
    Driver(late).Home();
    ExpectNeverToLoseProgress(PLAYING_EVERY_FEATURE);
}

INSTANTIATE_TEST_SUITE_P(, Kills, Seeds(1, 10));

} // namespace
} // namespace rummage
