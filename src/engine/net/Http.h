// HTTP requests, run side by side. A reply comes once, on the main thread, at the start of a later frame, and only
// while its owner lives: to cancel one, give it a Tracked of its own and call EndLife.
#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rummage {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Seconds for the whole exchange. With 0, only a connection that has stalled is given up.
    float timeout = 0;
};

struct HttpResponse {
    /// 0 when no whole reply came: no network, a time-out, a refused address or certificate.
    int status = 0;
    std::string body;
    /// Why the status is 0.
    std::string error;

    bool isSuccess() const { return status >= 200 && status < 300; }
    bool isConnectionError() const { return status == 0; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// What carries requests, and keeps their time-outs: the network, or a stand-in that answers in process.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Calls `done` once, here or in a later Poll. That only queues the reply, so no game code runs inside it.
    virtual void Send(HttpRequest request, HttpCallback done) = 0;
    /// Once a frame.
    virtual void Poll() { }
};

namespace Http {

void Send(const Owner& owner, HttpRequest request, HttpCallback callback);

/// Replaces the network until this run ends.
void setTransport(std::shared_ptr<HttpTransport> transport);

/// Hands out the replies that have come. The engine calls it.
void Poll();

} // namespace Http
} // namespace rummage
