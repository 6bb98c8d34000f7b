#include "server/LoopbackServer.h"

#include "server/GameServer.h"
#include "tests/server/Connection.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace rummage::server {
namespace {

using namespace std::chrono_literals;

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
