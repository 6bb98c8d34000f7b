// The backend against the local server over real sockets.
#include "backend/OnlineTimeManager.h"
#include "backend/server/ServerAddresses.h"
#include "backend/server/ServerManager.h"
#include "engine/net/Http.h"
#include "platform/TestAccountSignIn.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "server/LoopbackServer.h"
#include "tests/backend/BackendTest.h"

#include <thread>

namespace rummage {
namespace {

// One server world is shared by two data folders that stand for two devices. One engine runs at a
// time, so each Launch switches device or restarts the same one.
class SocketTest : public testing::Test, public Tracked {
protected:
    SocketTest()
    {
        // Port 0 lets the system choose a free port; the listener's url then tells which one it
        // got.
        StartServer(0);
        SaveProgressManager::OnSyncFinished.Subscribe(this, [this](bool success, const auto&) { m_outcome = success; });
    }

    void StartServer(int port)
    {
        // The listener works on the server made in the same line, which is why StopServer drops
        // the listener first. The database stays in m_world, so a new server finds the old
        // accounts.
        m_listener.emplace(m_server.emplace(m_world.path() / "world.db"), port);
        m_url = m_listener->url();
    }

    /// Answers the port that it had.
    int StopServer()
    {
        const int port = m_listener->port();
        m_listener.reset();
        m_server.reset();
        return port;
    }

    void Launch(const TempDir& data, uint64_t seed)
    {
        // Emplacing ends the engine of the previous run before the new one is built.
        m_engine.emplace(EngineOptions{.dataDir = data.path(), .seed = seed});
        // Must come before StartBackend, whose first requests already need the address.
        ASSERT_TRUE(ServerAddresses::UseServer(m_url));
        StartBackend();
        PlayUntil(
            [] { return ServerManager::instance().initialized() && ServerManager::instance().activeRequests() == 0; });
    }

    /// The frames take no game time, so a slow machine cannot run into one of the game's own time-outs.
    void PlayUntil(const std::function<bool()>& condition)
    {
        // Each frame sleeps for a millisecond, so this gives up after a minute or somewhat more.
        // The assertion leaves this method only, and the caller goes on.
        for (int frame = 0; !condition(); ++frame) {
            ASSERT_LT(frame, 60'000) << "it never happened";
            m_engine->Frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Whether the attempt that `begin` starts succeeds.
    bool Attempt(const std::function<void(SaveProgressManager&)>& begin)
    {
        // Forgets the outcome of an earlier attempt, which would otherwise end the wait at once.
        // If none arrives, value_or turns that into a failure.
        m_outcome.reset();
        begin(SaveProgressManager::instance());
        PlayUntil([this] { return m_outcome.has_value(); });
        return m_outcome.value_or(false);
    }

    static void SignIn(SaveProgressManager& cloud)
    {
        cloud.Connect(SocialNetwork::GOOGLE);
        TestAccountSignIn::instance().Choose("tester2");
    }

    static int& level() { return Profile::instance().progress().savedLevel; }

    TempDir phone, tablet;

private:
    // Members are destroyed in reverse order: the engine first, then the listener, the server and
    // its folder. The device folders, declared above, outlast the engine that uses them.
    TempDir m_world;
    std::optional<server::GameServer> m_server;
    std::optional<server::LoopbackServer> m_listener;
    std::string m_url;
    std::optional<Engine> m_engine;
    std::optional<bool> m_outcome;
};

// Level 12 and 777 coins go from phone to tablet through the account, then level 13 goes back
// after an outage.
TEST_F(SocketTest, ProgressTravelsBetweenDataFoldersAndOutlastsAnOutage)
{
    Launch(phone, 1);
    PlayUntil([] { return OnlineTimeManager::instance().ready(); });
    level() = 12;
    Profile::instance().player().coins = 777;
    ASSERT_TRUE(Attempt(SignIn));

    Launch(tablet, 2);
    EXPECT_EQ(level(), 0);
    ASSERT_TRUE(Attempt(SignIn));
    EXPECT_EQ(level(), 12);
    EXPECT_EQ(Profile::instance().player().coins.value(), 777);

    // The port is kept because the running tablet still holds the old address when the server
    // returns and it syncs without a relaunch.
    const int port = StopServer();
    level() = 13;
    // Level 13 has to be on disk, since the relaunch below takes place without a server.
    Profile::Save();
    EXPECT_FALSE(Attempt(&SaveProgressManager::TrySync));
    Launch(tablet, 2);
    EXPECT_FALSE(OnlineTimeManager::instance().ready());
    EXPECT_EQ(level(), 13);

    StartServer(port);
    EXPECT_TRUE(Attempt(&SaveProgressManager::TrySync));
    // The phone's folder has never held 13, so the level can only come from the server.
    Launch(phone, 1);
    EXPECT_EQ(level(), 13);
}

TEST_F(SocketTest, TheServerTakesNoBodyThatItHasNoLimitFor)
{
    Launch(phone, 1);
    // Remains empty if no reply comes, and the comparison below then fails.
    std::optional<int> status;
    Http::Send(this, {.url = ServerAddresses::gameServer(), .method = "PUT", .body = "{}"},
        [&](const HttpResponse& response) { status = response.status; });
    PlayUntil([&] { return status.has_value(); });
    EXPECT_EQ(status, server::Status::METHOD_NOT_ALLOWED);
}

} // namespace
} // namespace rummage
