// Holds each new connection until its whole request has arrived, all of them on one thread, and only then gives it
// to a worker. Clients that send slowly or not at all wait here, where they cost a buffer, not a worker.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace rummage::server {

class RequestGatherer {
public:
    /// Answers a connection on a worker thread, given the bytes already received from it, and closes it.
    using Serve = std::function<void(int socket, std::string received)>;

    /// Bytes that a request's line and headers may take together.
    static constexpr size_t MAX_HEAD_BYTES = 64 << 10;
    /// Connections that may wait for their requests at once; a new one beyond them is closed at once.
    static constexpr size_t MAX_WAITING = 4096;

    /// `workers` threads run `serve`. Connections that have not sent their whole request within `limit` are closed.
    RequestGatherer(Serve serve, size_t workers, std::chrono::milliseconds limit);
    /// Closes the connections still waiting, and waits for the workers to finish what they answer.
    ~RequestGatherer();

    /// Takes over a newly accepted connection. Any thread.
    void Add(int socket);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace rummage::server
