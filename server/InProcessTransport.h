// Carries the game's requests, whatever their host, to a GameServer of its own with no socket in between, so that a
// run repeats exactly. It outlives a run: hand it to Http::setTransport again after each start.
#pragma once

#include "engine/net/Http.h"
#include "server/GameServer.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace rummage::server {

class InProcessTransport : public HttpTransport {
public:
    struct Exchange {
        std::string path; ///< For a game endpoint, the part below the game's id: "user/gettoken".
        HttpRequest request;
        /// What the game was answered, or is still to be answered while the reply is held back.
        HttpResponse reply;
    };

    /// A test's answer to every request for one path. A status or a body replaces the server's reply, which then
    /// has status 200 or an empty body for the one not given; with neither, the server answers.
    struct ScriptedReply {
        std::optional<int> status;
        std::optional<std::string> body;
        /// Seconds of frames that the reply is held back, on top of the latency.
        float delay = 0;
        /// No reply ever comes and the server never sees the request; one with a time-out fails when it runs out.
        bool isSilent = false;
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
    /// Until it is scripted again or cleared. `path` is as in Exchange, or a whole target such as
    /// "/kelvara/live/versions.json".
    void Script(std::string path, ScriptedReply reply)
    {
        m_scripts.insert_or_assign(std::move(path), std::move(reply));
    }
    void ClearScript(std::string_view path);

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

    HttpResponse Answer(const HttpRequest& request, std::string_view path, const ScriptedReply* script);

    GameServer m_server;
    bool m_isOnline = true;
    float m_latency = 0;
    Interceptor m_interceptor;
    std::map<std::string, ScriptedReply, std::less<>> m_scripts;
    std::vector<Exchange> m_log;
    std::vector<HeldReply> m_held;
};

} // namespace rummage::server
