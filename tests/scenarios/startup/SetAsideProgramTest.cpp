// The built programs on a data folder whose files are damaged, again and again: each damaged file is kept beside the
// ones kept before, and the program says where.
#include "engine/io/Files.h"
#include "server/Database.h"
#include "tests/scenarios/startup/ProgramProcess.h"
#include "tests/server/DamagedWorld.h"
#include "tests/support/TempDir.h"

namespace rummage {
namespace {

using namespace startup;
using testing::HasSubstr;

/// Runs `program` of the build with `arguments`, as a player starts it, and `input` on its standard input, until it
/// ends. It starts in `workingFolder`, or else in this process's.
Ending RunProgram(std::string_view program, std::vector<std::string> arguments, const std::string& input = "",
    const fs::path& workingFolder = {})
{
    Process run(Program(program), std::move(arguments), NoDisplay(), false, workingFolder);
    run.Send(input);
    run.CloseInput();
    const std::optional<int> status = run.Wait();
    return {status, run.output()};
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

TEST(ProgramSetAside, AStartEndedRightAfterItSetsTheWorldAsideHasSaidWhereItIsKept)
{
    // A start ended between the moves of a world and of its journal leaves the journal alone under the first name.
    const std::pair<bool, std::string> CASES[] = {{false, "server.db.bad"}, {true, "server.db.bad.2"}};
    for (const auto& [isJournalAlone, kept] : CASES) {
        SCOPED_TRACE(kept);
        const TempDir folder;
        const fs::path world = folder.path() / "server.db";
        server::MakeKilledDamagedWorld(world);
        const fs::path alone = folder.path() / "server.db.bad-wal";
        if (isJournalAlone)
            fs::rename(world.string() + "-wal", alone);

        // With a window, which opens long after the world has gone aside.
        Process game(
            Program("rummage"), {"--data-dir", folder.path().string()}, NoDisplay({"SDL_VIDEODRIVER=offscreen"}));
        // The world moves after its journal.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PATIENCE_MS);
        while (!fs::exists(folder.path() / kept) && std::chrono::steady_clock::now() < deadline)
            usleep(1'000);
        ASSERT_TRUE(fs::exists(folder.path() / kept)) << "the world was not set aside";
        usleep(30'000);
        game.Kill();
        EXPECT_EQ(game.Wait(), 128 + SIGKILL);
        EXPECT_THAT(game.output(),
            HasSubstr(world.string() + " is damaged; it is kept as " + (folder.path() / kept).string()
                + (isJournalAlone ? " (alone under a name passed over: " + alone.string() + ")" : "")
                + " and the local server starts afresh"));
    }
}

TEST(ProgramSetAside, ADataFolderNamedAsAnSQLiteAddressKeepsItsOwnWorld)
{
    const TempDir place;
    // SQLite would read file:w/server.db as an address of w/server.db, beside the folder and outside its lock.
    fs::create_directory(place.path() / "w");
    const fs::path folder = "file:w";
    const fs::path world = folder / "server.db";
    server::MakeKilledDamagedWorld(place.path() / world);
    const auto found = Files::ReadAt(place.path() / world);

    const Ending ending = RunProgram("rummage", {"--data-dir", folder.string()}, "", place.path());
    EXPECT_EQ(ending.status, 1) << ending.output;
    EXPECT_THAT(ending.output, HasSubstr("There is no display to open a window on"));
    EXPECT_THAT(
        ending.output, HasSubstr(world.string() + " is damaged; it is kept as " + (folder / "server.db.bad").string()));
    // Compared whole, as the bytes would be too many to print.
    EXPECT_TRUE(Files::ReadAt(place.path() / folder / "server.db.bad") == found);
    // The world begun in its place is the folder's too.
    EXPECT_GT(Files::ReadAt(place.path() / world).value_or("").size(), 0u);
    EXPECT_EQ(server::Database::Damage(place.path() / world), std::nullopt);
    EXPECT_TRUE(fs::is_empty(place.path() / "w"));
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
