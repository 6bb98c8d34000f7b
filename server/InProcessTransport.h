// Carries the game's requests, whatever their host, to a GameServer of its own with no socket in between, so that a
// run repeats exactly. It outlives a run: hand it to Http::setTransport again after each start.
#pragma once

#include "engine/net/Http.h"
#include "server/GameServer.h"

#include <optional>
#include <string_view>
#include <vector>

namespace rummage::server {

class InProcessTransport : public HttpTransport {
public:
    struct Exchange {
        std::string path; ///< For a game endpoint, the part below the game's id: "user/gettoken".
        HttpRequest request;
        int status;
    };

    /// Answers in the server's place, or answers none to let the request through.
    using Interceptor = std::function<std::optional<HttpResponse>(std::string_view path)>;

    /// The arguments are GameServer's.
    explicit InProcessTransport(const std::filesystem::path& databaseFile = {}, GameServer::Clock clock = {});

    void Send(HttpRequest request, HttpCallback done) override;
    void Poll() override;

    GameServer& server() { return m_server; }
    void setCountry(std::string code) { m_server.setCountry(std::move(code)); }

    /// While it is off, every request fails to connect.
    void setOnline(bool isOnline) { m_isOnline = isOnline; }
    bool isOnline() const { return m_isOnline; }

    /// Holds later replies back for that many seconds of frames. The server still handles a request that times out.
    void setLatency(float seconds) { m_latency = seconds; }
    void setInterceptor(Interceptor interceptor) { m_interceptor = std::move(interceptor); }

    /// Every request so far, failed ones too, oldest first.
    const std::vector<Exchange>& log() const { return m_log; }
    /// The JSON bodies that were sent to one path.
    std::vector<Json> Sent(std::string_view path) const;
    void ClearLog() { m_log.clear(); }

private:
    struct HeldReply {
        float secondsLeft;
        HttpResponse response;
        HttpCallback done;
    };

    HttpResponse Answer(const HttpRequest& request, std::string_view path);

    GameServer m_server;
    bool m_isOnline = true;
    float m_latency = 0;
    Interceptor m_interceptor;
    std::vector<Exchange> m_log;
    std::vector<HeldReply> m_held;
};

} // namespace rummage::server
