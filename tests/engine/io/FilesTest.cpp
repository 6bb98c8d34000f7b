/*
 * Checks how Files maps names into the data folder, what a failed write leaves behind, and how a
 * missing file is told from one that cannot be read. The tests work in the data folder of
 * EngineTest, where the folder's lock file lies too. The last one plants a file that Preferences
 * then loads, and restarts to see what reached the disk.
 */
#include "engine/io/Files.h"

#include "engine/io/FolderLock.h"
#include "engine/io/Preferences.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rummage {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    // The leading slash is dropped: the calls below reach this same file as save.dat.
    Files::Write("/save.dat", "old");
    Files::SimulateFullDisk(true);
    EXPECT_THROW(Files::Write("save.dat", "new and longer"), FileError);
    EXPECT_EQ(Files::Read("save.dat"), "old");
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(dataDir()))
        names.push_back(file.path().filename());
    // A temporary file left by the failed write would show up here as a third name.
    EXPECT_THAT(names, testing::UnorderedElementsAre("save.dat", FolderLock::FILE_NAME));
}

TEST_F(FilesTest, NamesStayInTheDataFolder)
{
    Files::Write("a/b/../c.txt", "");
    EXPECT_EQ(Files::ReadAt(dataDir() / "a/c.txt"), "");
    EXPECT_FALSE(Files::Read("a"));
    // The path leaves the folder and comes straight back to a file that is there, and is refused
    // all the same.
    EXPECT_FALSE(Files::Exists("../" + dataDir().filename().string() + "/a/c.txt"));
    EXPECT_THROW(Files::Write("a/../../outside.txt", "x"), FileError);
}

TEST_F(FilesTest, OnlyANameWhereNothingLiesIsMissing)
{
    Files::Write("file", "");
    std::filesystem::create_directory(Files::Path("folder"));
    // The link itself lies at the name, so the name is not missing although its target is.
    std::filesystem::create_symlink(dataDir() / "nowhere", Files::Path("broken"));
    // A look through a link that leads to itself fails, and not for want of a file.
    std::filesystem::create_symlink("loop", Files::Path("loop"));
    const std::pair<const char*, bool> cases[] = {{"none", true}, {"folder/none", true}, {"file", false},
        {"folder", false}, {"broken", false}, {"loop/file", false}};
    for (const auto& [name, isMissing] : cases)
        EXPECT_EQ(Files::IsMissing(name), isMissing) << name;
}

TEST_F(FilesTest, PreferencesSurviveARestartAndADamagedFile)
{
    Files::Write("preferences.json", "[1, 2");
    Preferences::SetInt("offset", -5);
    Preferences::SetString("country", "ES");
    Preferences::DeleteKey("country");
    Restart();
    EXPECT_EQ(Preferences::GetInt("offset"), -5);
    EXPECT_EQ(Preferences::GetString("country", "none"), "none");
}

} // namespace rummage
