#include "server/LoopbackServer.h"

#include "server/GameServer.h"
#include "server/RequestGatherer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace rummage::server {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* HOST = "127.0.0.1";
/// How long a connection may stay silent, or unable to take more of the answer.
constexpr int WAIT_MS = 3000;
/// How soon a worker notices that the server stops.
constexpr int STOP_CHECK_MS = 100;
/// Read from the socket at once, once the gathered bytes are used up.
constexpr size_t MORE_BYTES = 4096;

void GetAddress(int (*get)(int, sockaddr*, socklen_t*), socket_t socket, std::string& ip, int& port)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    char text[INET_ADDRSTRLEN] = "";
    if (get(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
        port = ntohs(address.sin_port);
    }
    ip = text;
}

/// A connection whose request has mostly arrived. What is still to come of it must arrive within one time limit,
/// and the whole answer must be taken within another, so that a client that trickles a byte at a time cannot keep a
/// worker for longer than that.
class TimedStream final : public httplib::Stream {
public:
    /// `received` is what the client has sent so far; `listener` is the server's listening socket, which it closes
    /// when it stops.
    TimedStream(socket_t socket, std::string received, const std::atomic<socket_t>& listener)
        : m_socket(socket), m_listener(listener), m_deadline(Clock::now() + LoopbackServer::EXCHANGE_LIMIT),
          m_received(std::move(received))
    {
    }

    bool is_readable() const override { return m_at < m_received.size() || Wait(POLLIN); }

    bool is_writable() const override
    {
        StartAnswer();
        return Wait(POLLOUT);
    }

    ssize_t read(char* into, size_t size) override
    {
        if (m_at == m_received.size()) {
            if (!Wait(POLLIN))
                return -1;
            m_received.resize(MORE_BYTES);
            const ssize_t count = recv(m_socket, m_received.data(), m_received.size(), 0);
            m_received.resize(static_cast<size_t>(std::max<ssize_t>(count, 0)));
            m_at = 0;
            if (count <= 0)
                return count;
        }
        const size_t count = std::min(size, m_received.size() - m_at);
        std::memcpy(into, m_received.data() + m_at, count);
        m_at += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, size_t size) override
    {
        // What fits now: a blocking send would wait for a client that reads slowly, past every limit.
        return is_writable() ? send(m_socket, from, size, MSG_NOSIGNAL | MSG_DONTWAIT) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        GetAddress(getpeername, m_socket, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        GetAddress(getsockname, m_socket, ip, port);
    }

    socket_t socket() const override { return m_socket; }

private:
    /// The answer has a time limit of its own, from its first byte on.
    void StartAnswer() const
    {
        if (!m_isAnswering)
            m_deadline = Clock::now() + LoopbackServer::EXCHANGE_LIMIT;
        m_isAnswering = true;
    }

    /// Whether the socket is ready for `event` before the wait or the time limit runs out, or the server stops.
    bool Wait(short event) const
    {
        const auto end = std::min(m_deadline, Clock::now() + std::chrono::milliseconds(WAIT_MS));
        pollfd watch{m_socket, event, 0};
        for (auto now = Clock::now(); now < end && m_listener != INVALID_SOCKET; now = Clock::now()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
            const int ready = poll(&watch, 1, static_cast<int>(std::clamp<int64_t>(left, 1, STOP_CHECK_MS)));
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
        return false;
    }

    socket_t m_socket;
    const std::atomic<socket_t>& m_listener;
    mutable Clock::time_point m_deadline;
    mutable bool m_isAnswering = false;
    /// Received and not yet read; after the gathered bytes, one socket read at a time.
    std::string m_received;
    size_t m_at = 0;
};

/// Runs each task on the thread that accepts connections, which only hands them to the gatherer.
class AtOnce final : public httplib::TaskQueue {
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override { }
};

/// Gathers each connection's request, then answers it on a worker through a TimedStream, one request a connection.
class TimedServer final : public httplib::Server {
public:
    TimedServer()
        : m_gatherer([this](int socket, std::string received) { Serve(socket, std::move(received)); },
            LoopbackServer::WORKERS, LoopbackServer::EXCHANGE_LIMIT)
    {
        new_task_queue = [] { return new AtOnce; };
    }

    /// Closes the port of one that never listened: the library closes it only when a running server stops. Not for
    /// one that has listened, whose port the library may have closed already without forgetting its number, which
    /// may since name another file.
    void ClosePort()
    {
        if (const socket_t socket = svr_sock_.exchange(INVALID_SOCKET); socket != INVALID_SOCKET)
            close(socket);
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        m_gatherer.Add(socket);
        return true;
    }

    void Serve(socket_t socket, std::string received)
    {
        TimedStream stream(socket, std::move(received), svr_sock_);
        bool isClosed = false;
        process_request(stream, true, isClosed, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }

    /// Destroyed before the server it derives from, so that no worker outlives what it answers with.
    RequestGatherer m_gatherer;
};

void Answer(GameServer& server, const httplib::Request& in, std::string body, httplib::Response& out)
{
    Response response = server.Handle({in.method, in.target, std::move(body), {in.headers.begin(), in.headers.end()}});
    out.status = response.status;
    out.set_content(response.body, response.contentType);
}

/// Reads the body itself: the library would cap one that a client labels as a form, and not cap a chunked one at all.
void AnswerPost(GameServer& server, const httplib::Request& in, httplib::Response& out, httplib::ContentReader read)
{
    std::string body;
    bool isComplete = !in.is_multipart_form_data() && read([&](const char* data, size_t size) {
        body.append(data, size);
        return body.size() <= GameServer::MAX_BODY_BYTES;
    });
    if (isComplete)
        Answer(server, in, std::move(body), out);
    else if (out.status != Status::TOO_LARGE)
        out.status = body.size() > GameServer::MAX_BODY_BYTES ? Status::TOO_LARGE : Status::BAD_REQUEST;
}

/// The library would read the whole body of any other method into memory before finding that nothing handles it.
httplib::Server::HandlerResponse RefuseOtherMethods(const httplib::Request& in, httplib::Response& out)
{
    if (in.method == "GET" || in.method == "POST")
        return httplib::Server::HandlerResponse::Unhandled;
    out.status = Status::METHOD_NOT_ALLOWED;
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

struct LoopbackServer::Listener {
    TimedServer http;
    std::thread thread;
};

LoopbackServer::LoopbackServer(int port) : m_listener(std::make_unique<Listener>())
{
    httplib::Server& http = m_listener->http;
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(GameServer::MAX_BODY_BYTES);
    // The library's default lets a second server bind the same port and take half of the requests.
    http.set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http.set_pre_routing_handler(RefuseOtherMethods);

    m_port = port == 0 ? http.bind_to_any_port(HOST) : http.bind_to_port(HOST, port) ? port : -1;
    if (m_port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", HOST, port));
}

LoopbackServer::LoopbackServer(GameServer& server, int port) : LoopbackServer(port)
{
    Serve(server);
}

void LoopbackServer::Serve(GameServer& server)
{
    httplib::Server& http = m_listener->http;
    http.Get(".*", [&server](const httplib::Request& in, httplib::Response& out) { Answer(server, in, {}, out); });
    http.Post(".*", [&server](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        AnswerPost(server, in, out, read);
    });
    m_listener->thread = std::thread([&http] { http.listen_after_bind(); });
    // A stop is lost on a server that is not running yet.
    while (!http.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    if (!m_listener->thread.joinable()) {
        m_listener->http.ClosePort();
        return;
    }
    m_listener->http.stop();
    m_listener->thread.join();
}

std::string LoopbackServer::url() const
{
    return fmt::format("http://{}:{}", HOST, m_port);
}

} // namespace rummage::server
