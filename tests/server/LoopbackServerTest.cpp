#include "server/LoopbackServer.h"

#include "server/GameServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace rummage::server {
namespace {

using namespace std::chrono_literals;

/// A client's end of a connection to the server, made by hand so that it can misbehave.
class Connection {
public:
    explicit Connection(int port) : m_socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
        // No wait below can outlast the test.
        const timeval patience{.tv_sec = 30};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    Connection(const Connection&) = delete;
    ~Connection() { close(m_socket); }

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes) { return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

    /// All that the server sends until it closes the connection.
    std::string Receive()
    {
        std::string bytes;
        char block[4096];
        for (ssize_t count; (count = recv(m_socket, block, sizeof block, 0)) > 0;)
            bytes.append(block, static_cast<size_t>(count));
        return bytes;
    }

private:
    int m_socket;
};

TEST(LoopbackServer, AnswersWhileMoreSlowClientsThanWorkersTrickle)
{
    const TempDir world;
    GameServer server(world.path() / "world.db");
    const LoopbackServer listener(server);

    std::vector<std::unique_ptr<Connection>> slow;
    for (size_t i = 0; i < LoopbackServer::WORKERS + 2; ++i) {
        slow.push_back(std::make_unique<Connection>(listener.port()));
        slow.back()->Send("GET / HTTP/1.1\r\nX-Slow: ");
    }
    // Until the server has cut off the first that it served, a byte from each every tenth of a second.
    std::atomic<size_t> cutOff = 0;
    std::thread trickle([&] {
        std::vector<bool> isOpen(slow.size(), true);
        for (int tick = 0; tick < 300 && cutOff < LoopbackServer::WORKERS; ++tick) {
            std::this_thread::sleep_for(100ms);
            for (size_t i = 0; i < slow.size(); ++i) {
                if (isOpen[i] && !slow[i]->Send("a")) {
                    isOpen[i] = false;
                    ++cutOff;
                }
            }
        }
    });

    Connection normal(listener.port());
    normal.Send("GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::string answer = normal.Receive();
    trickle.join();

    EXPECT_TRUE(answer.starts_with("HTTP/1.1 ")) << answer;
    EXPECT_GE(cutOff, LoopbackServer::WORKERS);
}

} // namespace
} // namespace rummage::server
