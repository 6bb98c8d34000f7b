// rummage-server as whoever runs it starts it: a process of its own, on a free loopback port, set by its command line.
#include "engine/io/Files.h"
#include "tests/server/Connection.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <poll.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <optional>

namespace rummage::server {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

/// A running rummage-server, stopped as an operator stops it when this goes.
class ServerProcess {
public:
    /// `arguments` follow those that give it a free port and a world of its own in `folder`.
    ServerProcess(const std::filesystem::path& folder, std::vector<std::string> arguments)
    {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("rummage-server");
        const std::string database = (folder / "world.db").string();
        std::vector<const char*> argv{program.c_str(), "--port", "0", "--database", database.c_str()};
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        argv.push_back(nullptr);

        int output[2];
        if (pipe(output) != 0 || (m_id = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (m_id == 0) {
            dup2(output[1], STDOUT_FILENO);
            dup2(output[1], STDERR_FILENO);
            execv(argv[0], const_cast<char**>(argv.data()));
            _exit(127);
        }
        close(output[1]);
        m_output = output[0];
    }
    ServerProcess(const ServerProcess&) = delete;

    ~ServerProcess()
    {
        kill(m_id, SIGTERM);
        waitpid(m_id, nullptr, 0);
        close(m_output);
    }

    /// The first line that it writes: its address once it listens, or why it would not start. Empty when it writes
    /// none within the test's patience.
    std::string FirstLine() const
    {
        std::string line;
        char byte;
        for (pollfd waiting{m_output, POLLIN}; poll(&waiting, 1, PATIENCE_MS) > 0 && read(m_output, &byte, 1) == 1;) {
            if (byte == '\n')
                break;
            line += byte;
        }
        return line;
    }

    /// How it ended; none while it still runs after the test's patience.
    std::optional<int> ExitStatus() const
    {
        for (int waited = 0; waited < PATIENCE_MS; waited += 10) {
            int status = 0;
            if (waitpid(m_id, &status, WNOHANG) == m_id)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            usleep(10'000);
        }
        return std::nullopt;
    }

private:
    static constexpr int PATIENCE_MS = 30'000;
    pid_t m_id = -1;
    int m_output = -1;
};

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
        const ServerProcess server(folder.path(), {"--value", std::string("versionManifest=") + RULES});
        const std::string url = server.FirstLine();
        ASSERT_THAT(url, testing::StartsWith("http://127.0.0.1:"));
        EXPECT_EQ(ManifestAt(url), RULES);
    }
    // A manifest file is served as it stands, JSON or not, over a value given beside it.
    const std::string file = (folder.path() / "versions.json").string();
    Files::WriteAt(file, "not quite JSON");
    const ServerProcess server(folder.path(), {"--value", "versionManifest={}", "--manifest", file});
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
        const ServerProcess server(folder.path(), arguments);
        EXPECT_THAT(server.FirstLine(), HasSubstr(refusal)) << arguments.back();
        EXPECT_EQ(server.ExitStatus(), 1) << arguments.back();
    }
}

} // namespace
} // namespace rummage::server
