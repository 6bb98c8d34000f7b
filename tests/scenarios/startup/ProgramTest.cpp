// The built game, started as a player starts it, on every way that it leaves before the window opens or while it
// does. Each start runs without a display and finds no program to show a message box with.
#include "tests/scenarios/startup/ProgramProcess.h"
#include "tests/support/TempDir.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>

namespace rummage {
namespace {

using namespace startup;
using testing::HasSubstr;

constexpr int STARTS = 8;

Ending Start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = NoDisplay(),
    bool isUnprivileged = false, const fs::path& workingFolder = {})
{
    Process game(Program("rummage"), arguments, environment, isUnprivileged, workingFolder);
    game.CloseInput();
    const std::optional<int> status = game.Wait();
    return {status, game.output()};
}

TEST(Program, ASecondStartOnAFolderInUseSaysSoAndLeavesAndTheFirstGameGoesOn)
{
    const TempDir folder;
    Process first(Program("rummage-drive"), {"--data-dir", folder.path().string()}, NoDisplay());
    first.Send("state\n");
    ASSERT_THAT(first.ReadAnswer(), HasSubstr(R"("ok":true)")) << "the first game holds the folder once it answers";

    const std::string message = "Rummage is already running on " + folder.path().string() + ".";
    for (int start = 0; start < STARTS; ++start) {
        SCOPED_TRACE(start);
        const Ending second = Start({"--data-dir", folder.path().string()});
        EXPECT_EQ(second.status, 1) << second.output;
        EXPECT_THAT(second.output, HasSubstr(message));
    }

    first.Send("home\n");
    EXPECT_THAT(first.ReadAnswer(), HasSubstr(R"("ok":true)")) << "the first game plays on";
    first.CloseInput();
    EXPECT_EQ(first.Wait(), 0) << first.output();
}

TEST(Program, NoServerServesTheWorldOfARunningGame)
{
    const TempDir folder;
    Process game(Program("rummage"), {"--data-dir", folder.path().string()}, NoDisplay({"SDL_VIDEODRIVER=offscreen"}));
    // The game's own server has its world open once the world's journal is there.
    const fs::path world = folder.path() / "server.db";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PATIENCE_MS);
    while (!fs::exists(world.string() + "-wal") && std::chrono::steady_clock::now() < deadline)
        usleep(10'000);
    ASSERT_TRUE(fs::exists(world.string() + "-wal")) << "the game's own server did not start";

    Process server(Program("rummage-server"), {"--database", world.string(), "--port", "0"}, NoDisplay());
    server.CloseInput();
    EXPECT_EQ(server.Wait(), 1) << server.output();
    EXPECT_THAT(server.output(), HasSubstr(world.string() + " is in use by another process"));
}

TEST(Program, AStartThatCannotOpenItsWindowSaysWhyAndLeaves)
{
    const TempDir folder;
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        // No X server answers at that display; the local server starts meanwhile all the same.
        {{"DISPLAY=:93"}, "There is no display to open a window on"},
    };
    for (const auto& [environment, message] : cases) {
        for (int start = 0; start < STARTS; ++start) {
            SCOPED_TRACE(testing::Message() << message << ", start " << start);
            const Ending ending = Start({"--data-dir", folder.path().string()}, NoDisplay(environment));
            EXPECT_EQ(ending.status, 1) << ending.output;
            EXPECT_THAT(ending.output, HasSubstr(message));
        }
    }
}

TEST(Program, AServerAddressThatCannotBeReachedIsRefused)
{
    const TempDir folder;
    for (const char* address : {"http://127.0.0.1:99999", "http://localhost:0", "https://example.org:65536",
             "http://127.0.0.1:", "http://example.org"}) {
        SCOPED_TRACE(address);
        const Ending ending = Start({"--data-dir", folder.path().string(), "--server", address});
        EXPECT_EQ(ending.status, 1) << ending.output;
        EXPECT_THAT(ending.output,
            HasSubstr("--server must be an https address, or an http one on this machine, with any port from 1 to "
                      "65535"));
    }
}

TEST(Program, ADataFolderThatCannotBeWrittenIsRefusedWithItsReason)
{
    const TempDir place;
    // The user that the game runs as must reach the folders.
    chmod(place.path().c_str(), 0755);
    const fs::path file = place.path() / "file";
    std::ofstream(file) << "not a folder";
    const fs::path readOnly = place.path() / "readOnly";
    const fs::path closed = place.path() / "closed";
    // Played in once, and then made read-only: its lock file can still be opened.
    const fs::path used = place.path() / "used";
    fs::create_directory(readOnly);
    fs::create_directory(closed);
    fs::create_directory(used);
    std::ofstream(used / "lock");
    chmod((used / "lock").c_str(), 0444);
    chmod(readOnly.c_str(), 0555);
    chmod(closed.c_str(), 0000);
    chmod(used.c_str(), 0555);

    // Longer than a path may be, as 4,600 characters are.
    fs::path tooLong = place.path();
    while (tooLong.native().size() < 4'600)
        tooLong /= std::string(200, 'd');

    const struct {
        fs::path folder;
        const char* reason;
        /// The folder as the log names it, if not as it is.
        std::string shown;
    } cases[] = {{file / "data", "Not a directory"}, {file, "Not a directory"}, {readOnly, "Permission denied"},
        {closed, "Permission denied"}, {used, "Permission denied"},
        // Not UTF-8: the log names it as the box does.
        {file / "a\xF1o", "Not a directory", (file / "a\\xF1o").string()}, {tooLong, "File name too long"}};
    for (const auto& [folder, reason, shown] : cases) {
        SCOPED_TRACE(folder.string().substr(0, 100));
        const Ending ending = Start({"--data-dir", folder.string()}, NoDisplay(), true);
        if (ending.status == CANNOT_DROP)
            GTEST_SKIP() << "no user to run as";
        EXPECT_EQ(ending.status, 1) << ending.output;
        EXPECT_THAT(ending.output,
            HasSubstr("Rummage cannot keep its progress in " + (shown.empty() ? folder.string() : shown) + ": " + reason
                + ". Start it with --data-dir on a folder that it can write to."));
    }
    // Open again, so that the folder can be removed.
    chmod(closed.c_str(), 0700);
}

TEST(Program, ADataFolderThatIsNoneIsRefusedAndNothingIsWrittenWhereTheGameStarted)
{
    const TempDir home;
    const std::string advice = " Start it with --data-dir on a folder that it can write to.";
    const std::string noHome
        = "Rummage has no folder to keep its progress in: neither XDG_DATA_HOME nor HOME names one by its whole path.";
    const struct {
        std::vector<std::string> arguments;
        /// Variables set ("NAME=value") or taken away ("NAME").
        std::vector<std::string> changes;
        std::string message;
    } cases[] = {
        {{"--data-dir", ""}, {}, R"(Rummage cannot keep its progress in "": that names no folder.)"},
        {{"--data-dir="}, {}, R"(Rummage cannot keep its progress in "": that names no folder.)"},
        // Whatever the environment says, --data-dir "" is no folder.
        {{"--data-dir", ""}, {"HOME", "XDG_DATA_HOME"},
            R"(Rummage cannot keep its progress in "": that names no folder.)"},
        // The default folder lies under XDG_DATA_HOME or HOME, when either names a folder by its whole path.
        {{}, {"HOME", "XDG_DATA_HOME"}, noHome},
        {{}, {"HOME=", "XDG_DATA_HOME="}, noHome},
        {{}, {"HOME=home", "XDG_DATA_HOME=data"}, noHome},
        {{}, {"HOME=.", "XDG_DATA_HOME=."}, noHome},
    };
    for (const auto& [arguments, changes, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments) + " " + testing::PrintToString(changes));
        std::vector<std::string> environment = NoDisplay();
        for (const std::string& change : changes)
            environment = change.find('=') != change.npos ? With(environment, {change}) : Except(environment, {change});
        const TempDir working;
        const Ending ending = Start(arguments, environment, false, working.path());
        EXPECT_EQ(ending.status, 1) << ending.output;
        EXPECT_THAT(ending.output, HasSubstr(message + advice));
        EXPECT_TRUE(fs::is_empty(working.path())) << "no world, lock nor save where the game was started";
    }

    // A relative XDG_DATA_HOME is passed over for HOME, which names a folder by its whole path.
    const TempDir working;
    const Ending ending
        = Start({}, NoDisplay({"HOME=" + home.path().string(), "XDG_DATA_HOME=data"}), false, working.path());
    EXPECT_EQ(ending.status, 1) << ending.output;
    EXPECT_THAT(ending.output, HasSubstr("There is no display to open a window on"));
    EXPECT_TRUE(fs::exists(home.path() / ".local/share/rummage" / "lock"));
    EXPECT_TRUE(fs::is_empty(working.path()));

    // A name of spaces alone is a folder in the working folder, as any relative name is.
    const TempDir started;
    const Ending blank = Start({"--data-dir", " "}, NoDisplay(), false, started.path());
    EXPECT_THAT(blank.output, HasSubstr("There is no display to open a window on"));
    EXPECT_TRUE(fs::exists(started.path() / " " / "lock"));
}

} // namespace
} // namespace rummage
