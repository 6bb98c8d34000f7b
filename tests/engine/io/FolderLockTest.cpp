#include "engine/io/FolderLock.h"

#include "engine/Engine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace rummage {
namespace {

/// A process that holds the folder until it is killed; it is running and holding when this returns.
pid_t HoldInAnotherProcess(const std::filesystem::path& folder)
{
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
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
    waitpid(holder, nullptr, 0);
    EXPECT_NO_THROW(FolderLock{folder.path()}) << "a killed holder leaves no stale lock";
}

TEST(FolderLock, ASecondRunOnAHeldFolderIsRefusedAndChangesNothing)
{
    const TempDir folder;
    const pid_t holder = HoldInAnotherProcess(folder.path());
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
