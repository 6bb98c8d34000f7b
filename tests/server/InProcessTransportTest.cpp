/*
 * Sends requests through an InProcessTransport installed as the engine's HTTP transport, and
 * checks how scripted replies, delays, silence and being offline change what the caller receives.
 * Time passes only through RunFor, so the waits are simulated.
 */
#include "server/InProcessTransport.h"
#include "tests/support/EngineTest.h"

#include <optional>

namespace rummage::server {
namespace {

struct InProcessTransportTest : EngineTest {
    static constexpr const char* TIME_URL = "https://time.example/";

    // The members are initialised before this body, so the transport already exists.
    InProcessTransportTest() { Http::setTransport(transport); }

    /// Sends a GET for the server's time, whose reply lands in `reply`.
    void SendTime(float timeout = 0)
    {
        transport->Send({.url = TIME_URL, .timeout = timeout}, [this](const HttpResponse& answer) { reply = answer; });
    }

    std::shared_ptr<InProcessTransport> transport = std::make_shared<InProcessTransport>();
    InProcessTransport& network = *transport;
    std::optional<HttpResponse> reply;
};

TEST_F(InProcessTransportTest, AScriptedReplyStandsInForTheServersUntilItIsCleared)
{
    network.Script("/", {.status = 503, .body = "busy"});
    SendTime();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 503);
    EXPECT_EQ(reply->body, "busy");
    EXPECT_EQ(network.log().back().reply.body, "busy");

    // Replaces the earlier script whole: the status is 200 again, not the 503 from before.
    network.Script("/", {.body = "<html>"});
    SendTime();
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "<html>");

    network.ClearScript("/");
    SendTime();
    EXPECT_EQ(reply->status, 200);
    EXPECT_NE(reply->body, "<html>");
    // Scripted and real replies are logged alike.
    EXPECT_EQ(network.log().size(), 3u);
}

TEST_F(InProcessTransportTest, ADelayedReplyComesLateAndASilentOneOnlyAsItsTimeOut)
{
    network.Script("/", {.delay = 2});
    SendTime();
    // 1.5 seconds are short of the delay of 2; one more passes it.
    RunFor(1.5f);
    EXPECT_FALSE(reply);
    RunFor(1);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);

    reply.reset();
    network.Script("/", {.isSilent = true});
    SendTime();
    // Without a time-out, a silent request stays open however long it waits.
    RunFor(120);
    EXPECT_FALSE(reply);
    SendTime(5);
    // The time-out of 5 falls between 4.5 and 5.5 seconds.
    RunFor(4.5f);
    EXPECT_FALSE(reply);
    RunFor(1);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isConnectionError());
    EXPECT_EQ(reply->error, "timed out");
}

TEST_F(InProcessTransportTest, OfflineNoScriptAnswers)
{
    network.Script("/", {.status = 200, .body = "scripted"});
    // Being offline outranks the script, which stays set.
    network.setOnline(false);
    SendTime();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isConnectionError());
}

} // namespace
} // namespace rummage::server
