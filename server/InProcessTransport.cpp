#include "server/InProcessTransport.h"

#include "engine/scene/Time.h"

namespace rummage::server {

namespace {

std::string TargetOf(const std::string& url)
{
    const size_t scheme = url.find("://");
    const size_t path = url.find('/', scheme == url.npos ? 0 : scheme + 3);
    return path == url.npos ? "/" : url.substr(path);
}

} // namespace

InProcessTransport::InProcessTransport(const std::filesystem::path& databaseFile, GameServer::Clock clock)
    : m_server(databaseFile, std::move(clock))
{
}

void InProcessTransport::Send(HttpRequest request, HttpCallback done)
{
    std::string path = TargetOf(request.url);
    path = GameServer::EndpointOf(path).value_or(path);

    HeldReply reply{m_latency, Answer(request, path), std::move(done)};
    if (request.timeout > 0 && m_latency > request.timeout) {
        reply.secondsLeft = request.timeout;
        reply.response = {.error = "timed out"};
    }
    m_log.push_back({std::move(path), std::move(request), reply.response.status});

    if (reply.secondsLeft > 0)
        m_held.push_back(std::move(reply));
    else
        reply.done(reply.response);
}

HttpResponse InProcessTransport::Answer(const HttpRequest& request, std::string_view path)
{
    if (!m_isOnline)
        return {.error = "offline"};
    if (auto intercepted = m_interceptor ? m_interceptor(path) : std::nullopt)
        return *intercepted;
    Response response = m_server.Handle(
        {request.method, TargetOf(request.url), request.body, {request.headers.begin(), request.headers.end()}});
    return {response.status, std::move(response.body)};
}

void InProcessTransport::Poll()
{
    for (HeldReply& reply : m_held) {
        reply.secondsLeft -= Time::unscaledDeltaTime();
        if (reply.secondsLeft <= 0)
            reply.done(reply.response);
    }
    std::erase_if(m_held, [](const HeldReply& reply) { return reply.secondsLeft <= 0; });
}

std::vector<Json> InProcessTransport::Sent(std::string_view path) const
{
    std::vector<Json> bodies;
    for (const Exchange& exchange : m_log) {
        if (exchange.path == path)
            bodies.push_back(Json::TryParse(exchange.request.body).value_or(Json()));
    }
    return bodies;
}

} // namespace rummage::server
