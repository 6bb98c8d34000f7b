#include "server/LoopbackServer.h"

#include "server/GameServer.h"
#include "tests/server/Connection.h"
#include "tests/support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <thread>

namespace rummage::server {
namespace {

using namespace std::chrono_literals;

/// A whole request, as the game sends one.
constexpr std::string_view PING = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
/// The game gives up on a request after this long.
constexpr auto GAME_PATIENCE = 4s;

/// The descriptor of this process's socket that listens on `port`, or -1.
int ListeningSocket(int port)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int socket = std::stoi(entry.path().filename());
        sockaddr_in address{};
        socklen_t size = sizeof address;
        int listens = 0;
        socklen_t listensSize = sizeof listens;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET
            && ntohs(address.sin_port) == port
            && getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listens, &listensSize) == 0 && listens)
            return socket;
    }
    return -1;
}

size_t ThreadCount()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

struct LoopbackServerTest : testing::Test {
    const TempDir world;
    GameServer server{world.path() / "world.db"};
    std::optional<LoopbackServer> listener{std::in_place, server};
};

TEST_F(LoopbackServerTest, AnswersInTimeWhileTwiceTheWorkersTrickleOrIdle)
{
    std::vector<std::unique_ptr<Connection>> slow;
    for (size_t i = 0; i < 2 * LoopbackServer::WORKERS + 2; ++i) {
        slow.push_back(std::make_unique<Connection>(listener->port()));
        if (i % 2 == 0)
            slow.back()->Send("GET / HTTP/1.1\r\nX-Slow: ");
    }
    // Until the server has cut them off, a byte from each trickling one every tenth of a second.
    std::atomic<size_t> cutOff = 0;
    std::thread trickle([&] {
        std::vector<bool> isOpen(slow.size(), true);
        for (int tick = 0; tick < 300 && cutOff < slow.size() / 2; ++tick) {
            std::this_thread::sleep_for(100ms);
            for (size_t i = 0; i < slow.size(); i += 2) {
                if (isOpen[i] && !slow[i]->Send("a")) {
                    isOpen[i] = false;
                    ++cutOff;
                }
            }
        }
    });

    Connection normal(listener->port(), GAME_PATIENCE);
    normal.Send(PING);
    const std::string answer = normal.Receive();
    trickle.join();
    const auto stopping = std::chrono::steady_clock::now();
    listener.reset();

    EXPECT_TRUE(answer.starts_with("HTTP/1.1 ")) << answer;
    EXPECT_EQ(cutOff, slow.size() / 2);
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, LoopbackServer::EXCHANGE_LIMIT);
}

// Bytes that arrive in pieces, with the writing side closed after them, with a second request behind them, or with a
// body larger than the server gathers before a worker takes it.
TEST_F(LoopbackServerTest, AnswersARequestHoweverItArrives)
{
    const std::string post = "POST /ping HTTP/1.1\r\nHost: 127.0.0.1\r\ncontent-length: 5\r\n\r\nhello";
    const std::vector<std::vector<std::string>> pieces{
        {std::string(PING)},
        {"GET /ping HTTP/1.1\r", "\nHost: 127.0.0.1\r\n\r", "\n"},
        {post.substr(0, post.size() - 3), post.substr(post.size() - 3)},
        {std::string(PING) + std::string(PING)},
        {"POST /ping HTTP/1.1\r\nContent-Length: 400000\r\n\r\n", std::string(300'000, 'a'), std::string(100'000, 'b')},
    };
    for (const bool halfClose : {false, true}) {
        for (const auto& parts : pieces) {
            Connection client(listener->port(), GAME_PATIENCE);
            for (const std::string& part : parts) {
                client.Send(part);
                std::this_thread::sleep_for(20ms);
            }
            if (halfClose)
                client.CloseSending();
            const std::string answer = client.Receive();
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 404")) << parts[0] << answer;
            EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << "one answer a connection";
        }
    }
}

TEST_F(LoopbackServerTest, RefusesAHeadThatNeverEnds)
{
    Connection client(listener->port(), GAME_PATIENCE);
    client.Send("GET /ping HTTP/1.1\r\n");
    const std::string line = "X-Padding: " + std::string(1000, 'a') + "\r\n";
    for (int i = 0; i < 1000 && client.Send(line); ++i) { }

    EXPECT_TRUE(client.Receive().starts_with("HTTP/1.1 431 ")) << "the server took a megabyte of headers";
    Connection normal(listener->port(), GAME_PATIENCE);
    normal.Send(PING);
    EXPECT_TRUE(normal.Receive().starts_with("HTTP/1.1 404"));
}

// rummage-server takes its port before it opens its world, which may take seconds to check, and lets it go if the
// world is refused.
TEST(LoopbackServer, HoldsItsPortUntilItServesAndLetsItGoIfItNeverDoes)
{
    GameServer server;
    std::optional<LoopbackServer> listener(std::in_place, 0);
    const int port = listener->port();
    EXPECT_THROW(LoopbackServer{port}, std::runtime_error) << "the port is taken before anything is served";
    // A client that comes meanwhile waits, and is answered once the server serves.
    Connection early(port, GAME_PATIENCE);
    early.Send(PING);
    std::this_thread::sleep_for(100ms);
    listener->Serve(server);
    EXPECT_TRUE(early.Receive().starts_with("HTTP/1.1 404"));
    listener.reset();

    std::optional<LoopbackServer> unserved(std::in_place, 0);
    const int other = unserved->port();
    unserved.reset();
    std::optional<LoopbackServer> again;
    EXPECT_NO_THROW(again.emplace(server, other)) << "the port of one that never served is free again";
}

// The library closes the port of a server whose listening fails, and keeps its number, which a file opened since may
// have. That file stays open when the server goes.
TEST(LoopbackServer, ClosesNoFileOfAnotherWhenItGoesAfterItsListeningFailed)
{
    GameServer server;
    std::optional<LoopbackServer> listener(std::in_place, 0);
    const int port = ListeningSocket(listener->port());
    ASSERT_GE(port, 0);
    const size_t threads = ThreadCount();
    listener->Serve(server);
    // Its listening then fails, as on an error from the system.
    shutdown(port, SHUT_RDWR);
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         ThreadCount() > threads && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(ThreadCount(), threads) << "the thread that listened has ended";
    ASSERT_EQ(fcntl(port, F_GETFD), -1) << "the library has closed the port";
    // Opened under that number, as the next file opened is, or moved to it.
    if (const int file = open("/dev/null", O_RDONLY | O_CLOEXEC); file != port) {
        ASSERT_EQ(dup2(file, port), port);
        close(file);
    }

    listener.reset();
    EXPECT_NE(fcntl(port, F_GETFD), -1) << "the file under the port's old number is open still";
    close(port);
}

} // namespace
} // namespace rummage::server
