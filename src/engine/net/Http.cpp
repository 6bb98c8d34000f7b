/*
 * Carries HTTP replies from the transport back to the game. Send wraps the caller's callback in
 * one that only stores it with its owner and the response, and Poll lets the transport work before
 * it runs what was stored. The network transport is made at the first Send, unless setTransport
 * has put another in place.
 */
#include "engine/net/Http.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/net/NetworkTransport.h"

namespace rummage::Http {
namespace {

struct Reply {
    Owner owner;
    HttpCallback callback;
    HttpResponse response;
};

struct State {
    std::shared_ptr<HttpTransport> transport;
    /// Shared with the requests under way, as a transport may outlive the run.
    std::shared_ptr<std::vector<Reply>> replies = std::make_shared<std::vector<Reply>>();
};
PerRun<State> s_state;

} // namespace

void Send(const Owner& owner, HttpRequest request, HttpCallback callback)
{
    if (!s_state->transport)
        s_state->transport = MakeNetworkTransport();
    s_state->transport->Send(std::move(request),
        [replies = s_state->replies, owner, callback = std::move(callback)](const HttpResponse& response) {
            replies->push_back({owner, callback, response});
        });
}

void setTransport(std::shared_ptr<HttpTransport> transport)
{
    s_state->transport = std::move(transport);
}

void Poll()
{
    if (s_state->transport)
        s_state->transport->Poll();
    // The queue is swapped for an empty one first, so a handler may call Send and even be answered
    // at once without changing the vector under this loop.
    for (const Reply& reply : std::exchange(*s_state->replies, {})) {
        try {
            if (reply.owner.isAlive() && reply.callback)
                reply.callback(reply.response);
        } catch (const std::exception& failure) {
            Log::Error("The handler of an HTTP reply failed: {}", failure.what());
        }
    }
}

} // namespace rummage::Http
