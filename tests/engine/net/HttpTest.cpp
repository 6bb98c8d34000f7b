/*
 * Checks when replies arrive, that a hanging request does not hold up another, and which addresses
 * are refused. The first test swaps in a transport that answers at once; the others use the
 * engine's own, with a Listener on this machine at the far end. Fetch steps the engine frame by
 * frame until the reply is in, and the server gets its turn between frames, so its socket calls
 * must not block.
 */
#include "engine/net/Http.h"

#include "tests/support/EngineTest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

namespace rummage {
namespace {

using testing::HasSubstr;

struct EchoTransport : HttpTransport {
    // Answers inside Send itself, so a delay to a later frame can only come from Http.
    void Send(HttpRequest request, HttpCallback done) override { done({200, request.url}); }
};

/// A port of this machine that takes connections and says nothing until told to.
class Listener {
public:
    Listener()
    {
        // The port is left at 0, which lets the system pick a free one; getsockname then writes it
        // back into address for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_socket, generic, size) || listen(m_socket, 4) || getsockname(m_socket, generic, &size))
            throw std::runtime_error("cannot listen");
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }
    ~Listener()
    {
        close(m_connection);
        close(m_socket);
    }

    /// Takes what has arrived, and sends `reply` once the request ends with `ending`.
    void Serve(std::string_view ending, std::string_view reply)
    {
        // With no connection waiting, accept returns -1 at once, as the socket does not block, and
        // the next call tries again.
        if (m_connection < 0)
            m_connection = accept(m_socket, nullptr, nullptr);
        char block[1024];
        const ssize_t count = recv(m_connection, block, sizeof block, MSG_DONTWAIT);
        // A request may arrive in pieces over several calls, so the ending is sought in all that
        // was gathered.
        if (count > 0 && request.append(block, count).ends_with(ending))
            send(m_connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    std::string url;
    std::string request;

private:
    int m_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int m_connection = -1;
};

class HttpTest : public EngineTest {
protected:
    HttpResponse Fetch(
        const HttpRequest& request, const std::function<void()>& eachFrame = [] {})
    {
        std::optional<HttpResponse> reply;
        // The callback may refer to the local reply because the loop below does not end before it
        // has been set.
        Http::Send(m_owner, request, [&](const HttpResponse& response) { reply = response; });
        while (!reply) {
            Step();
            eachFrame();
            std::this_thread::yield();
        }
        return *reply;
    }

    Tracked m_owner;
};

} // namespace

TEST_F(HttpTest, RepliesComeOnALaterFrameAndOnlyToLivingOwners)
{
    Http::setTransport(std::make_shared<EchoTransport>());
    auto doomed = std::make_unique<Tracked>();
    std::string seen;
    const auto note = [&](const HttpResponse& response) { seen += response.body; };
    // The owner dies inside its own callback, which goes on using its captures, so Http must keep
    // the callback alive until it returns. The reply to b is then dropped, and d, sent from within
    // a callback, comes on a later frame than c.
    Http::Send(*doomed, {"a"}, [&](const HttpResponse& response) {
        doomed.reset();
        note(response);
        Http::Send(m_owner, {"d"}, note);
    });
    Http::Send(*doomed, {"b"}, note);
    Http::Send(m_owner, {"c"}, note);

    EXPECT_EQ(seen, "");
    Step();
    EXPECT_EQ(seen, "ac");
    Step(2);
    EXPECT_EQ(seen, "acd");
}

TEST_F(HttpTest, PostsWhileAnotherRequestHangs)
{
    Listener silent;
    Listener server;
    // The system completes the connection through the listen queue although Serve is not called on
    // this one, so the request waits for an answer.
    Http::Send(m_owner, {silent.url}, [](const HttpResponse&) { ADD_FAILURE(); });
    const HttpResponse response = Fetch({server.url + "/path", "POST", {{"X-Kind", "test"}}, "payload", 20},
        [&] { server.Serve("payload", "HTTP/1.1 420 Odd\r\nContent-Length: 2\r\n\r\nno"); });

    EXPECT_THAT(server.request, testing::AllOf(HasSubstr("POST /path "), HasSubstr("X-Kind: test")));
    EXPECT_EQ(response.status, 420);
    EXPECT_EQ(response.body, "no");
}

TEST_F(HttpTest, TimesOutAndRefusesUnsafeAddresses)
{
    Listener silent;
    EXPECT_THAT(Fetch({.url = silent.url, .timeout = 0.02f}).error, HasSubstr("Timeout"));
    // In the second address the part before the @ is a user name and the host follows it, so it is
    // no local address despite its beginning.
    for (const char* url : {"http://example.org/", "http://127.0.0.1@example.org/", "file:///etc/passwd"})
        EXPECT_THAT(Fetch({url}).error, HasSubstr("Unsupported protocol")) << url;
}

} // namespace rummage
