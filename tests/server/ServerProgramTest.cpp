// rummage-server as whoever runs it starts it: a process of its own, on a free loopback port, set by its command line.
#include "engine/io/Files.h"
#include "tests/server/Connection.h"
#include "tests/server/DamagedWorld.h"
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
    // "Connection: close" asks the server to hang up after this one answer, so nothing follows the
    // manifest on the connection.
    connection.Send("GET /kelvara/live/versions.json HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::string answer = connection.Receive();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    // The first blank line ends the headers; the 4 skips its "\r\n\r\n", so the body comes back
    // byte for byte, with any line end of its own.
    return answer.substr(answer.find("\r\n\r\n") + 4);
}

/// A port that another server listens on while this lasts.
struct TakenPort {
    // The order of these members matters: the holder needs the folder's path and the port is read
    // from the holder's first line. They are destroyed in reverse, so the process is let go before
    // its folder.
    const TempDir folder;
    const ServerProcess holder{folder.path() / "world.db", {}};
    const std::string port = [this] {
        const std::string url = holder.FirstLine();
        return url.substr(url.rfind(':') + 1);
    }();
};

constexpr const char* RULES = R"({"versions":{"<2.0":{"android":"mandatory"}}})";

TEST(ServerProgram, ServesTheValueAndTheManifestFileItIsGiven)
{
    const TempDir folder;
    {
        // This server lives in a block of its own so that it is gone before the next one opens the
        // same world, which a running server would hold.
        const ServerProcess server(folder.path() / "world.db", {"--value", std::string("versionManifest=") + RULES});
        const std::string url = server.FirstLine();
        ASSERT_THAT(url, testing::StartsWith("http://127.0.0.1:"));
        EXPECT_EQ(ManifestAt(url), RULES);
    }
    // A manifest file is served as it stands, over a value given beside it.
    const std::string file = (folder.path() / "versions.json").string();
    // The odd spaces and the final line break are there on purpose: parsing the file and writing
    // it out again would lose them, and the comparison below would fail.
    const std::string rules = "{ \"versions\": {\"<3.0\": {\"ios\": \"optional\"}} }\n";
    Files::WriteAt(file, rules);
    const ServerProcess server(folder.path() / "world.db", {"--value", "versionManifest={}", "--manifest", file});
    // The world exists by now, so the line about the check comes first and the URL is the second
    // line, which NextLine reads below.
    EXPECT_THAT(server.FirstLine(), HasSubstr("checking the world")) << "the world of the first is served again";
    EXPECT_THAT(ManifestAt(server.NextLine()), EndsWith(rules));
}

TEST(ServerProgram, RefusesAValueOrManifestThatItCannotServe)
{
    const TempDir folder;
    const std::string notJson = (folder.path() / "notes.json").string();
    Files::WriteAt(notJson, "not quite JSON");
    const std::string list = (folder.path() / "list.json").string();
    Files::WriteAt(list, "[]");
    // The holder keeps its world in a TempDir of its own, so it adds nothing to the files counted
    // in `folder` at the end.
    const TakenPort taken;
    const std::string& port = taken.port;
    // Each row pairs the arguments of one start with a text that its first line must contain. The
    // rows cover an unknown name, broken JSON, a missing "=", three wrong types, three bad
    // manifests and a port in use.
    const std::pair<std::vector<std::string>, std::string> WRONG[] = {
        {{"--value", "holidaySum=5"}, "there is no server value holidaySum"},
        {{"--value", "versionManifest={"}, "the value of versionManifest is no JSON"},
        {{"--value", "versionManifest"}, "versionManifest is not NAME=JSON"},
        {{"--value", R"(teamChestGoals="x")"}, R"(the value of teamChestGoals must be an array, not "x")"},
        {{"--value", "teamChest=1"}, "the value of teamChest must be true or false, not 1"},
        {{"--value", "holidayItemsBase=[5]"}, "the value of holidayItemsBase must be a number, not [5]"},
        {{"--manifest", (folder.path() / "missing.json").string()}, "cannot read"},
        {{"--manifest", notJson}, "the manifest " + notJson + " is no JSON object"},
        {{"--manifest", list}, "the manifest " + list + " is no JSON object"},
        {{"--port", port}, "cannot listen on 127.0.0.1:" + port},
    };
    // On a new world, before it is made: a refused start leaves no file, nor a folder for it.
    const auto world = folder.path() / "new" / "world.db";
    for (const auto& [arguments, refusal] : WRONG) {
        const ServerProcess server(world, arguments);
        EXPECT_THAT(server.FirstLine(), HasSubstr(refusal)) << arguments.back();
        EXPECT_EQ(server.ExitStatus(), 1) << arguments.back();
        // Looked at after every start, since a folder left behind by one row would otherwise be
        // blamed on a later one.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "new")) << arguments.back();
    }
    // The two entries are notes.json and list.json, which the test wrote itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(ServerProgram, SaysThatItChecksAWorldThatItFindsBeforeItServesIt)
{
    const TempDir folder;
    const auto world = folder.path() / "world.db";
    // Held in an optional so that the test can end this process at a chosen point and start
    // another on the same world.
    std::optional<ServerProcess> server(std::in_place, world, std::vector<std::string>{});
    EXPECT_THAT(server->FirstLine(), testing::StartsWith("http://127.0.0.1:")) << "a new world has nothing to check";
    // Ends the first server before the second starts; while it ran, the second would be refused
    // because the world is in use.
    server.reset();

    server.emplace(world, std::vector<std::string>{});
    EXPECT_EQ(server->FirstLine(), "rummage-server: checking the world in " + world.string() + " before serving it");
    EXPECT_THAT(server->NextLine(), testing::StartsWith("http://127.0.0.1:"));
}

TEST(ServerProgram, RefusesAWorldThatWouldBeLostOrIsDamagedAndLeavesItBe)
{
    const TempDir folder;
    const auto damaged = folder.path() / "damaged.db";
    MakeDamagedWorld(damaged);
    const auto notes = folder.path() / "notes.db";
    // 5000 bytes of "x" carry no SQLite header, so this file is refused as no database at all,
    // while damaged.db is recognised as one and fails as malformed.
    Files::WriteAt(notes.string(), std::string(5000, 'x'));
    // The refusals are compared as beginnings of a line, so whatever follows them may vary. The
    // first three rows name no file on disk, the last two name files made above.
    const std::pair<std::filesystem::path, std::string> WRONG[] = {
        {"", R"(rummage-server: --database must name a file by its path, not "")"},
        {":memory:", R"(rummage-server: --database must name a file by its path, not ":memory:")"},
        {"file:world.db?mode=memory", R"(rummage-server: --database must name a file by its path, not "file:)"},
        {damaged, "rummage-server: database: " + damaged.string() + ": database disk image is malformed"},
        {notes, "rummage-server: database: " + notes.string() + ": file is not a database"},
    };
    for (const auto& [world, refusal] : WRONG) {
        // Empty for the three names that are no file. That tells the loop whether a line about the
        // check comes first, and the comparison at the end then also shows that no file of that
        // name was made.
        const auto before = Files::ReadAt(world.string());
        const ServerProcess server(world, {});
        std::string line = server.FirstLine();
        if (before) {
            EXPECT_EQ(line, "rummage-server: checking the world in " + world.string() + " before serving it");
            line = server.NextLine();
        }
        EXPECT_THAT(line, testing::StartsWith(refusal)) << world;
        EXPECT_EQ(server.ExitStatus(), 1) << world;
        EXPECT_EQ(Files::ReadAt(world.string()), before) << world;
    }
    // Nothing is set aside or begun in their place.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(ServerProgram, RefusesAKilledServersWorldAndLeavesItAndItsJournalByteForByte)
{
    const TempDir folder;
    const TakenPort taken;
    const std::string& port = taken.port;
    const auto damaged = folder.path() / "damaged.db";
    const struct {
        std::filesystem::path world;
        // Called on the world's path before the starts of its case; it leaves a -wal and a -shm
        // beside the world.
        void (*make)(const std::filesystem::path&);
        std::vector<std::string> arguments;
        /// Whether the world is checked before the refusal.
        bool isChecked;
        std::string refusal;
    } CASES[] = {
        {damaged, MakeKilledDamagedWorld, {}, true,
            "database: " + damaged.string() + ": database disk image is malformed"},
        // Refused before the world is opened, which would checkpoint the -wal into it and delete both journals.
        {folder.path() / "sound.db", MakeKilledWorld, {"--port", port}, false, "cannot listen on 127.0.0.1:" + port},
    };
    for (const auto& [world, make, arguments, isChecked, refusal] : CASES) {
        SCOPED_TRACE(refusal);
        make(world);
        const std::string journal = world.string() + "-wal";
        const auto before = Files::ReadAt(world);
        const auto log = Files::ReadAt(journal);
        const auto shared = Files::ReadAt(world.string() + "-shm");
        // With an empty or tiny journal the comparisons below would prove little, so the test
        // stops here unless there is a real one to lose.
        ASSERT_GT(log.value_or("").size(), 100'000u) << "the killed server's saves are in its -wal";

        // Started twice, since the first refusal must leave the world in a state that the second
        // start refuses in just the same way.
        for (int start = 0; start < 2; ++start) {
            const ServerProcess server(world, arguments);
            if (isChecked) {
                EXPECT_EQ(server.FirstLine(),
                    "rummage-server: checking the world in " + world.string() + " before serving it");
            }
            // Where no check is announced, FirstLine was not called, and NextLine then gives the
            // refusal as the first line of the output.
            EXPECT_THAT(server.NextLine(), testing::StartsWith("rummage-server: " + refusal));
            EXPECT_EQ(server.ExitStatus(), 1);
            // Compared whole, as the bytes would be too many to print.
            EXPECT_TRUE(Files::ReadAt(world) == before);
            EXPECT_TRUE(Files::ReadAt(journal) == log);
            EXPECT_TRUE(Files::ReadAt(world.string() + "-shm") == shared);
        }
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 6)
        << "each world, its -wal and -shm";
}

TEST(ServerProgram, OneServerAtATimeServesAWorldAndAKilledOneHoldsItNoLonger)
{
    const TempDir folder;
    const auto world = folder.path() / "world.db";
    std::optional<ServerProcess> first(std::in_place, world, std::vector<std::string>{});
    const std::string url = first->FirstLine();
    ASSERT_THAT(url, testing::StartsWith("http://127.0.0.1:"));

    // Started while `first` still runs, and it must give up by itself with status 1 rather than
    // wait for the world.
    const ServerProcess second(world, {});
    EXPECT_EQ(second.FirstLine(), "rummage-server: " + world.string() + " is in use by another process");
    EXPECT_EQ(second.ExitStatus(), 1);
    // The first server still answers after the second was turned away. With no value or manifest
    // file given, the manifest has an empty list of versions.
    EXPECT_EQ(ManifestAt(url), R"({"versions":{}})");
    // Another world is served beside it.
    const ServerProcess other(folder.path() / "other.db", {});
    EXPECT_THAT(other.FirstLine(), testing::StartsWith("http://127.0.0.1:"));

    // SIGKILL gives the process no chance to clean up, so its hold on the world has to end with
    // the process itself. A lock that needed to be released by hand would make the next start
    // fail.
    first->Stop(SIGKILL);
    first.emplace(world, std::vector<std::string>{});
    EXPECT_EQ(first->FirstLine(), "rummage-server: checking the world in " + world.string() + " before serving it");
    EXPECT_THAT(first->NextLine(), testing::StartsWith("http://127.0.0.1:"));
}

} // namespace
} // namespace rummage::server
