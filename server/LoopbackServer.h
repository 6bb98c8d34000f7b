// Serves a GameServer over HTTP on this machine's loopback interface, from threads of its own.
// The game starts one inside itself when it is given no server; rummage-server is one alone.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace rummage::server {

class GameServer;

class LoopbackServer {
public:
    /// Requests answered at once. A connection waits for its request on one gathering thread, not on a worker.
    static constexpr size_t WORKERS = 16;
    /// How long a client has to send its whole request, and again to take the whole answer. A slow or silent client
    /// is closed after that.
    static constexpr std::chrono::seconds EXCHANGE_LIMIT{5};

    /// Takes the port, on which clients wait until Serve is called. Port 0 takes a free one. Throws when the port
    /// cannot be had.
    explicit LoopbackServer(int port);
    /// Takes the port and serves `server` at once, which must outlive this object.
    explicit LoopbackServer(GameServer& server, int port = 0);
    ~LoopbackServer();

    /// Starts to answer, from `server`, which must outlive this object. Called once.
    void Serve(GameServer& server);

    /// "http://127.0.0.1:" and the port.
    std::string url() const;
    int port() const { return m_port; }

private:
    struct Listener;
    std::unique_ptr<Listener> m_listener;
    int m_port;
};

} // namespace rummage::server
