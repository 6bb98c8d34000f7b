// rummage-server as whoever runs it starts it: a process of its own, on a free loopback port, set by its command line.
#include "engine/io/Files.h"
#include "tests/server/Connection.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

namespace rummage::server {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

/// The body of the version manifest that the server at `url` serves.
std::string ManifestAt(const std::string& url)
{
    Connection connection(std::stoi(url.substr(url.rfind(':') + 1)));
    connection.Send("GET /kelvara/live/versions.json HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::string answer = connection.Receive();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    return answer.substr(answer.find("\r\n\r\n") + 4);
}

constexpr const char* RULES = R"({"versions":{"<2.0":{"android":"mandatory"}}})";

TEST(ServerProgram, ServesTheValueAndTheManifestFileItIsGiven)
{
    const TempDir folder;
    {
        const ServerProcess server(folder.path() / "world.db", {"--value", std::string("versionManifest=") + RULES});
        const std::string url = server.FirstLine();
        ASSERT_THAT(url, testing::StartsWith("http://127.0.0.1:"));
        EXPECT_EQ(ManifestAt(url), RULES);
    }
    // A manifest file is served as it stands, JSON or not, over a value given beside it.
    const std::string file = (folder.path() / "versions.json").string();
    Files::WriteAt(file, "not quite JSON");
    const ServerProcess server(folder.path() / "world.db", {"--value", "versionManifest={}", "--manifest", file});
    EXPECT_THAT(ManifestAt(server.FirstLine()), EndsWith("not quite JSON"));
}

TEST(ServerProgram, RefusesAValueOrManifestThatItCannotServe)
{
    const TempDir folder;
    const std::pair<std::vector<std::string>, const char*> WRONG[] = {
        {{"--value", "holidaySum=5"}, "there is no server value holidaySum"},
        {{"--value", "versionManifest={"}, "the value of versionManifest is no JSON"},
        {{"--value", "versionManifest"}, "versionManifest is not NAME=JSON"},
        {{"--manifest", (folder.path() / "missing.json").string()}, "cannot read"},
    };
    for (const auto& [arguments, refusal] : WRONG) {
        const ServerProcess server(folder.path() / "world.db", arguments);
        EXPECT_THAT(server.FirstLine(), HasSubstr(refusal)) << arguments.back();
        EXPECT_EQ(server.ExitStatus(), 1) << arguments.back();
    }
}

} // namespace
} // namespace rummage::server
