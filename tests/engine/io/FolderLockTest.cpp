/*
 * Checks that a folder has one FolderLock at a time, within a process and between processes, and
 * that the lock ends with its holder. Other holders are forked children, which report over a pipe
 * once they hold the folder and are then killed and reaped by the test. Another child gives up
 * root's rights, runs a check and hands the answer back as its exit code. The last test goes
 * through Engine, which must meet the lock before it changes the folder.
 */
#include "engine/io/FolderLock.h"

#include "engine/Engine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <optional>

namespace rummage {
namespace {

/// A process that holds the folder until it is killed; it is running and holding when this returns.
pid_t HoldInAnotherProcess(const std::filesystem::path& folder)
{
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        // The lock comes before the byte, so a byte read by the parent means that the folder is
        // held.
        const FolderLock lock(folder);
        (void)!write(ready[1], "x", 1);
        for (;;)
            pause();
    }
    char byte;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    return holder;
}

TEST(FolderLock, OneHolderAtATimeInAnyProcess)
{
    const TempDir folder;
    {
        const FolderLock first(folder.path());
        EXPECT_THROW(FolderLock{folder.path()}, FolderInUse);
    }
    EXPECT_NO_THROW(FolderLock{folder.path()}) << "let go with its holder";

    const pid_t holder = HoldInAnotherProcess(folder.path());
    EXPECT_THROW(FolderLock{folder.path()}, FolderInUse);
    kill(holder, SIGKILL);
    // SIGKILL runs no destructor; waiting until the process is gone makes sure that the system has
    // closed its files before the next try.
    waitpid(holder, nullptr, 0);
    EXPECT_NO_THROW(FolderLock{folder.path()}) << "a killed holder leaves no stale lock";
}

/// What `check` answered in a child process run as a user without root's right to write any file; none where root
/// cannot become such a user.
std::optional<bool> RunUnprivileged(const std::function<bool()>& check)
{
    constexpr int CANNOT_DROP = 2;
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t NOBODY = 65534;
        // The group goes first, since a process that has given up root may no longer change it.
        const bool isDropped = geteuid() != 0 || (setgid(NOBODY) == 0 && setuid(NOBODY) == 0);
        _exit(!isDropped ? CANNOT_DROP : check() ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == CANNOT_DROP)
        return std::nullopt;
    // A child ended by a signal counts as false, and so does a failed wait, which leaves status at
    // -1.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLock, AReadOnlyLockFileStillHoldsTheFolder)
{
    const TempDir folder;
    const std::filesystem::path file = folder.path() / FolderLock::FILE_NAME;
    // This lock lives for one statement, just long enough to create the file that is made
    // read-only below.
    FolderLock{folder.path()};
    chmod(folder.path().c_str(), 0777);
    chmod(file.c_str(), 0444);
    const std::optional<bool> isRefused = RunUnprivileged([&] {
        const FolderLock first(folder.path());
        try {
            const FolderLock second(folder.path());
            return false;
        } catch (const FolderInUse&) {
            return true;
        }
    });
    if (!isRefused)
        GTEST_SKIP() << "no user to run as";
    EXPECT_TRUE(*isRefused) << "a second holder was let in";
}

TEST(FolderLock, ASecondRunOnAHeldFolderIsRefusedAndChangesNothing)
{
    const TempDir folder;
    const pid_t holder = HoldInAnotherProcess(folder.path());
    // A new or removed entry would change the folder's time, so the comparison below shows whether
    // the refused engine left a file.
    const auto before = std::filesystem::last_write_time(folder.path());
    try {
        const Engine engine({.dataDir = folder.path()});
        ADD_FAILURE() << "the engine started";
    } catch (const FolderInUse& refusal) {
        EXPECT_EQ(refusal.folder, folder.path());
    }
    EXPECT_EQ(std::filesystem::last_write_time(folder.path()), before);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    for (int run = 0; run < 2; ++run)
        EXPECT_NO_THROW(Engine({.dataDir = folder.path()})) << "a run that ends lets the next one in";
}

} // namespace
} // namespace rummage
