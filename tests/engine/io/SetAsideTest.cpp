/*
 * Checks how SetAsideDamaged moves a damaged file to a free name beside it, and what it reports
 * when it cannot. Names are tried by number from 1 to SetAside::NAMES, and SetAsideName gives the
 * name for a number. For a database the endings of its companion files are passed too, and a
 * number counts as taken even if only a journal lies under it. The result holds the new name or a
 * reason for the failure, and Warning() puts either into words. The tests need no engine, so they
 * write by full path into a TempDir.
 */
#include "engine/io/SetAside.h"

#include "engine/io/Files.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <fstream>

namespace rummage {
namespace {

namespace fs = std::filesystem;

// Counts the direct entries of a folder; the empty braces become a default directory_iterator,
// which is the end.
size_t CountIn(const fs::path& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(SetAside, EachDamagedFileTakesTheNextFreeNameAndNoneIsReplaced)
{
    const TempDir folder;
    const fs::path file = folder.path() / "save.dat";
    for (int time = 1; time <= 3; ++time) {
        Files::WriteAt(file, "damaged " + std::to_string(time));
        const SetAside aside = SetAsideDamaged(file);
        // Round 1 gives save.dat.bad without a number and round 2 gives save.dat.bad.2, since the
        // names of earlier rounds are still taken.
        EXPECT_EQ(aside.keptAs, SetAsideName(file, time));
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(Files::ReadAt(folder.path() / "save.dat.bad"), "damaged 1");
    EXPECT_EQ(Files::ReadAt(folder.path() / "save.dat.bad.2"), "damaged 2");
    EXPECT_EQ(Files::ReadAt(folder.path() / "save.dat.bad.3"), "damaged 3");
}

TEST(SetAside, ItsWarningNamesTheFileKept)
{
    const TempDir folder;
    const fs::path file = folder.path() / "save.dat";
    Files::WriteAt(file, "damaged");
    EXPECT_EQ(SetAsideDamaged(file).Warning(),
        file.string() + " is damaged; it is kept as " + (folder.path() / "save.dat.bad").string());
}

TEST(SetAside, AnythingInTheWayIsPassedOver)
{
    const TempDir folder;
    const fs::path file = folder.path() / "save.dat";
    fs::create_directory(folder.path() / "save.dat.bad");
    // A link that leads nowhere does not exist for a check that follows links, yet a rename onto
    // it would replace it.
    fs::create_symlink("nowhere", folder.path() / "save.dat.bad.2");
    Files::WriteAt(file, "damaged");

    EXPECT_EQ(SetAsideDamaged(file).keptAs, folder.path() / "save.dat.bad.3");
    EXPECT_EQ(Files::ReadAt(folder.path() / "save.dat.bad.3"), "damaged");
    EXPECT_TRUE(fs::is_directory(folder.path() / "save.dat.bad")) << "the folder stays as it was";
    EXPECT_TRUE(fs::is_empty(folder.path() / "save.dat.bad"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "save.dat.bad.2"));
}

TEST(SetAside, AFileThatCannotBeMovedIsLeftWhereItIsAndTheWarningSaysWhy)
{
    const TempDir folder;
    const fs::path file = folder.path() / "save.dat";
    for (int number = 1; number <= SetAside::NAMES; ++number)
        Files::WriteAt(SetAsideName(file, number), "earlier " + std::to_string(number));
    Files::WriteAt(file, "damaged");

    const SetAside aside = SetAsideDamaged(file);
    EXPECT_FALSE(aside.isKept());
    EXPECT_EQ(aside.Warning(),
        file.string()
            + " is damaged and cannot be set aside (every name from save.dat.bad to save.dat.bad.100 is taken), so it "
              "is left where it is");
    EXPECT_EQ(Files::ReadAt(file), "damaged");
    for (int number = 1; number <= SetAside::NAMES; ++number)
        EXPECT_EQ(Files::ReadAt(SetAsideName(file, number)), "earlier " + std::to_string(number));
    // The 100 earlier files and the damaged one make 101; a leftover of the attempt would make
    // more.
    EXPECT_EQ(CountIn(folder.path()), size_t(SetAside::NAMES + 1));

    // A file that is not there is a failure too, with the system's own words as the reason.
    const SetAside missing = SetAsideDamaged(folder.path() / "missing.dat");
    EXPECT_FALSE(missing.isKept());
    EXPECT_EQ(missing.failure, "No such file or directory");
}

TEST(SetAside, ANameThatCannotBeLookedAtEndsTheSearchWithItsReason)
{
    // The longest name that a folder holds is 255 bytes; each case's first name too long is its last field.
    const struct {
        size_t length;
        bool isDatabase;
        const char* ending;
    } CASES[] = {{252, false, ".bad"}, {251, true, ".bad-wal"}, {252, true, "-wal"}};
    // Both .bad and -wal add 4 bytes. In the first case 252 + 4 = 256 is too long at once; in the
    // second 251 + 4 = 255 just fits, but .bad-wal makes it 259. In the third the journal's
    // present name, again 256 bytes, fails before a new name is reached.
    for (const auto& [length, isDatabase, ending] : CASES) {
        SCOPED_TRACE(ending);
        const TempDir folder;
        const fs::path file = folder.path() / std::string(length, 'a');
        // Not through Files, whose temporary name would be too long.
        std::ofstream(file) << "damaged";

        const SetAside aside = isDatabase ? SetAsideDamaged(file, {"-wal", "-shm"}) : SetAsideDamaged(file);
        EXPECT_EQ(aside.Warning(),
            file.string() + " is damaged and cannot be set aside (" + file.filename().string() + ending
                + " cannot be looked at: File name too long), so it is left where it is");
        EXPECT_EQ(Files::ReadAt(file), "damaged");
        EXPECT_EQ(CountIn(folder.path()), 1u);
    }
}

TEST(SetAside, ADatabasesJournalGoesWithItUnderTheSameName)
{
    const TempDir folder;
    const fs::path world = folder.path() / "world.db";
    // A journal kept before, whose world went elsewhere: the next world with a journal passes its name over.
    Files::WriteAt(folder.path() / "world.db.bad-wal", "earlier journal");
    // The empty ending stands for the database itself, so the three files hold "damaged",
    // "damaged-wal" and "damaged-shm".
    for (const char* ending : {"", "-wal", "-shm"})
        Files::WriteAt(world.string() + ending, std::string("damaged") + ending);

    // Its warning names the journal alone, which may be that of a world kept under a later name.
    const std::string alone
        = " (alone under a name passed over: " + (folder.path() / "world.db.bad-wal").string() + ")";
    // Number 1 is taken by the old journal although world.db.bad itself is free, so all three
    // files go to number 2.
    EXPECT_EQ(SetAsideDamaged(world, {"-wal", "-shm"}).Warning(),
        world.string() + " is damaged; it is kept as " + (folder.path() / "world.db.bad.2").string() + alone);
    for (const char* ending : {"", "-wal", "-shm"}) {
        EXPECT_EQ(
            Files::ReadAt(folder.path() / ("world.db.bad.2" + std::string(ending))), std::string("damaged") + ending);
        EXPECT_FALSE(fs::exists(world.string() + ending));
    }
    EXPECT_EQ(Files::ReadAt(folder.path() / "world.db.bad-wal"), "earlier journal");

    // A world without a journal passes it over as well, rather than be kept beside a journal that is not its own.
    Files::WriteAt(world, "damaged again");
    // Number 1 still has the old journal and number 2 the first world, which leaves number 3.
    EXPECT_EQ(SetAsideDamaged(world, {"-wal", "-shm"}).Warning(),
        world.string() + " is damaged; it is kept as " + (folder.path() / "world.db.bad.3").string() + alone);
    EXPECT_EQ(Files::ReadAt(folder.path() / "world.db.bad.3"), "damaged again");
    EXPECT_FALSE(fs::exists(folder.path() / "world.db.bad"));
    EXPECT_FALSE(fs::exists(folder.path() / "world.db.bad.3-wal"));
    EXPECT_EQ(Files::ReadAt(folder.path() / "world.db.bad-wal"), "earlier journal");
}

TEST(SetAside, AJournalWhoseNameIsTakenKeepsItsWorldBesideIt)
{
    const TempDir folder;
    const fs::path world = folder.path() / "world.db";
    Files::WriteAt(world, "damaged");
    Files::WriteAt(world.string() + "-wal", "journal");
    // Folders block the journal's name at each number, while the names for the world itself stay
    // free.
    for (int number = 1; number <= SetAside::NAMES; ++number)
        fs::create_directory(SetAsideName(world, number).string() + "-wal");

    // World and journal move together or not at all: a database parted from its write-ahead
    // journal loses the changes that are only in there.
    const SetAside aside = SetAsideDamaged(world, {"-wal", "-shm"});
    EXPECT_FALSE(aside.isKept());
    EXPECT_EQ(Files::ReadAt(world), "damaged");
    EXPECT_EQ(Files::ReadAt(world.string() + "-wal"), "journal");
    EXPECT_FALSE(fs::exists(folder.path() / "world.db.bad")) << "the world is not moved without its journal";
}

} // namespace
} // namespace rummage
