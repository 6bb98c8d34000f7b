// The built programs on a data folder whose files are damaged, again and again: each damaged file is kept beside the
// ones kept before, and the program says where.
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "tests/server/DamagedWorld.h"
#include "tests/support/TempDir.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>

extern char** environ;

namespace rummage {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int PATIENCE_MS = 60'000;

struct Ending {
    std::optional<int> status;
    std::string output;
};

/// Runs `program` of the build with `arguments`, no display and `input` on its standard input, until it ends.
Ending RunProgram(std::string_view program, std::vector<std::string> arguments, const std::string& input = "")
{
    arguments.insert(arguments.begin(), fs::read_symlink("/proc/self/exe").replace_filename(program).string());
    std::vector<std::string> environment;
    for (char** each = environ; *each; ++each) {
        const std::string_view variable = *each;
        if (!variable.starts_with("DISPLAY=") && !variable.starts_with("WAYLAND_DISPLAY=")
            && !variable.starts_with("SDL_VIDEODRIVER="))
            environment.emplace_back(variable);
    }
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    int in[2], out[2];
    pid_t child = -1;
    if (pipe(in) != 0 || pipe(out) != 0 || (child = fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(in[1]);
        close(out[0]);
        execve(arguments[0].c_str(), pointers(arguments).data(), pointers(environment).data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    EXPECT_EQ(write(in[1], input.data(), input.size()), ssize_t(input.size()));
    close(in[1]);

    Ending ending;
    char block[4096];
    ssize_t count = 0;
    for (pollfd waiting{out[0], POLLIN, 0};
         poll(&waiting, 1, PATIENCE_MS) > 0 && (count = read(out[0], block, 4096)) > 0;)
        ending.output.append(block, size_t(count));
    close(out[0]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PATIENCE_MS);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return ending;
        }
        usleep(10'000);
    }
    ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return ending;
}

TEST(ProgramSetAside, AStartWithoutADisplayThatSetsADamagedWorldAsideSaysWhereItIsKept)
{
    const TempDir folder;
    const fs::path world = folder.path() / "server.db";
    for (const std::string kept : {"server.db.bad", "server.db.bad.2"}) {
        SCOPED_TRACE(kept);
        // The world that the start before began, killed in play and damaged.
        server::MakeKilledDamagedWorld(world);
        const auto found = Files::ReadAt(world);
        const auto journal = Files::ReadAt(world.string() + "-wal");
        ASSERT_TRUE(journal);

        const Ending ending = RunProgram("rummage", {"--data-dir", folder.path().string()});
        EXPECT_EQ(ending.status, 1) << ending.output;
        EXPECT_THAT(ending.output, HasSubstr("There is no display to open a window on"));
        EXPECT_THAT(ending.output,
            HasSubstr(world.string() + " is damaged; it is kept as " + (folder.path() / kept).string()
                + " and the local server starts afresh"));
        // Compared whole, as the bytes would be too many to print.
        EXPECT_TRUE(Files::ReadAt(folder.path() / kept) == found);
        EXPECT_TRUE(Files::ReadAt((folder.path() / kept).string() + "-wal") == journal);
    }
    EXPECT_FALSE(
        Files::ReadAt(folder.path() / "server.db.bad-wal") == Files::ReadAt(folder.path() / "server.db.bad.2-wal"));
}

TEST(ProgramSetAside, ADamagedSaveAndPreferencesTwiceKeepBothCopies)
{
    const TempDir folder;
    // A folder of the first name is passed over.
    fs::create_directory(folder.path() / "profile.dat.bad");
    const std::pair<std::string, std::string> NAMES[]
        = {{"profile.dat.bad.2", "preferences.json.bad"}, {"profile.dat.bad.3", "preferences.json.bad.2"}};
    for (const auto& [save, preferences] : NAMES) {
        SCOPED_TRACE(save);
        Files::WriteAt(folder.path() / "profile.dat", "damaged save before " + save);
        Files::WriteAt(folder.path() / "preferences.json", "{\"damaged\": [\"" + preferences + "\"]}");

        const Ending ending = RunProgram("rummage-drive", {"--data-dir", folder.path().string()}, "home\n");
        EXPECT_EQ(ending.status, 0) << ending.output;
        EXPECT_THAT(ending.output, HasSubstr("Could not load profile: "));
        EXPECT_THAT(ending.output,
            HasSubstr((folder.path() / "profile.dat").string() + " is damaged; it is kept as "
                + (folder.path() / save).string() + " and the profile starts afresh"));
        EXPECT_THAT(ending.output,
            HasSubstr((folder.path() / "preferences.json").string() + " is damaged; it is kept as "
                + (folder.path() / preferences).string() + " and the device's preferences start afresh"));
    }
    for (const auto& [save, preferences] : NAMES) {
        EXPECT_EQ(Files::ReadAt(folder.path() / save), "damaged save before " + save);
        EXPECT_EQ(Files::ReadAt(folder.path() / preferences), "{\"damaged\": [\"" + preferences + "\"]}");
    }
    EXPECT_TRUE(fs::is_empty(folder.path() / "profile.dat.bad"));
}

} // namespace
} // namespace rummage
