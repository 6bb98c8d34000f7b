#include "server/LoopbackServer.h"

#include "server/GameServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

namespace rummage::server {

namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr size_t WORKER_THREADS = 4;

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
    httplib::Server http;
    std::thread thread;
};

LoopbackServer::LoopbackServer(GameServer& server, int port) : m_listener(std::make_unique<Listener>())
{
    httplib::Server& http = m_listener->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    // An idle connection would hold a worker, and hold up the end of the game.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(1);
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(GameServer::MAX_BODY_BYTES);
    // The library's default lets a second server bind the same port and take half of the requests.
    http.set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http.set_pre_routing_handler(RefuseOtherMethods);
    http.Get(".*", [&server](const httplib::Request& in, httplib::Response& out) { Answer(server, in, {}, out); });
    http.Post(".*", [&server](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        AnswerPost(server, in, out, read);
    });

    m_port = port == 0 ? http.bind_to_any_port(HOST) : http.bind_to_port(HOST, port) ? port : -1;
    if (m_port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", HOST, port));

    m_listener->thread = std::thread([&http] { http.listen_after_bind(); });
    // A stop is lost on a server that is not running yet.
    while (!http.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    m_listener->http.stop();
    m_listener->thread.join();
}

std::string LoopbackServer::url() const
{
    return fmt::format("http://{}:{}", HOST, m_port);
}

} // namespace rummage::server
