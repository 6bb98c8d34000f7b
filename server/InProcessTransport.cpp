/*
 * Answers requests through a GameServer in the same process and imitates the network's delays and
 * failures. Send works out the reply at once and logs it, then calls back immediately or holds the
 * reply until Poll has counted its seconds down. The server's state therefore changes at Send,
 * even when the game hears of it frames later.
 */
#include "server/InProcessTransport.h"

#include "engine/scene/Time.h"

#include <limits>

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
    // The query is still part of this path, so scripts and Sent must name it too.
    std::string path = TargetOf(request.url);
    path = GameServer::EndpointOf(path).value_or(path);
    const auto scripted = m_scripts.find(path);
    const ScriptedReply* script = scripted == m_scripts.end() ? nullptr : &scripted->second;

    HeldReply reply{m_latency, Answer(request, path, script), std::move(done)};
    // An offline request ignores its script and fails after the latency alone.
    if (script && m_isOnline) {
        reply.secondsLeft += script->delay;
        if (script->isSilent)
            reply.secondsLeft = std::numeric_limits<float>::infinity();
    }
    // With a latency of 1, a delay of 2 and a time-out of 2.5, the reply due at 3 becomes a
    // failure at 2.5. An endless wait is cut short likewise; without a time-out it stays endless.
    if (request.timeout > 0 && reply.secondsLeft > request.timeout) {
        reply.secondsLeft = request.timeout;
        reply.response = {.error = "timed out"};
    }
    // Logged before the callback runs, so a request sent from inside the callback comes later in
    // the log.
    m_log.push_back({std::move(path), std::move(request), reply.response});

    if (reply.secondsLeft > 0)
        m_held.push_back(std::move(reply));
    else
        reply.done(reply.response);
}

void InProcessTransport::ClearScript(std::string_view path)
{
    if (const auto found = m_scripts.find(path); found != m_scripts.end())
        m_scripts.erase(found);
}

HttpResponse InProcessTransport::Answer(const HttpRequest& request, std::string_view path, const ScriptedReply* script)
{
    if (!m_isOnline)
        return {.error = "offline"};
    if (script && script->isSilent)
        return {.error = "no answer"};
    // A script with only a delay falls through to the interceptor and the server.
    if (script && (script->status || script->body))
        return {script->status.value_or(200), script->body.value_or("")};
    if (auto intercepted = m_interceptor ? m_interceptor(path) : std::nullopt)
        return *intercepted;
    // Gets the whole target, not the shortened path, because Route strips the prefix itself.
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
        // A body that is no JSON still adds an entry, so the result has one for each logged
        // request to the path.
        if (exchange.path == path)
            bodies.push_back(Json::TryParse(exchange.request.body).value_or(Json()));
    }
    return bodies;
}

} // namespace rummage::server
