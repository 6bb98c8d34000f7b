/*
 * Takes Preferences through restarts over sound, damaged and unwritable files and compares what it
 * answers, what it warns of and what lies on disk. A test plants the text of preferences.json
 * through Files, calls Restart so that the values in memory are dropped, and then looks up keys
 * inside WarningsOf, which returns the warnings given meanwhile. Restart has to come after the
 * planting, or the file would not be read again. A damaged file moves to a free name beside it,
 * and the device goes on without its values.
 */
#include "engine/io/Preferences.h"

#include "engine/io/Files.h"
#include "engine/io/SetAside.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ASoundFileIsReadAsItStands)
{
    const std::string text = R"({"deviceId": "0123abcd", "timeOffset": -40, "empty": ""})";
    Files::Write("preferences.json", text);
    Restart();
    const auto warnings = WarningsOf([] {
        EXPECT_EQ(Preferences::GetString("deviceId"), "0123abcd");
        EXPECT_EQ(Preferences::GetInt("timeOffset"), -40);
        EXPECT_TRUE(Preferences::HasKey("empty"));
    });
    EXPECT_THAT(warnings, testing::IsEmpty());
    EXPECT_FALSE(Files::Exists("preferences.json.bad"));
    EXPECT_EQ(Files::Read("preferences.json"), text);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWithAWarningAndTheNextStartsAfresh)
{
    // The cases are text that is no JSON or is cut short, JSON that is no object, and objects with
    // an array, an object, null or true as a value. One such value condemns the whole file: in the
    // case with debugUnlock the deviceId is sound, yet it is not found.
    for (const char* damaged : {"", "{\"deviceId\": \"0123", "not JSON", "[\"deviceId\", \"0123abcd\"]", "\"0123abcd\"",
             R"({"deviceId": "0123abcd", "debugUnlock": ["x"]})", R"({"deviceId": {"id": "0123abcd"}})",
             R"({"deviceId": "0123abcd", "consent": null})", R"({"deviceId": true})"}) {
        SCOPED_TRACE(damaged);
        // Frees the first name, or the second round's file would be kept as
        // preferences.json.bad.2.
        Files::Delete("preferences.json.bad");
        Files::Write("preferences.json", damaged);
        Restart();
        const auto warnings = WarningsOf([] { EXPECT_FALSE(Preferences::HasKey("deviceId")); });
        EXPECT_THAT(warnings,
            testing::ElementsAre(Files::Path("preferences.json").string() + " is damaged; it is kept as "
                + Files::Path("preferences.json.bad").string() + " and the device's preferences start afresh"));
        EXPECT_EQ(Files::Read("preferences.json.bad"), damaged) << "the values in it can still be mended by hand";
        EXPECT_FALSE(Files::Exists("preferences.json"));

        EXPECT_TRUE(Preferences::SetString("deviceId", "4567ef"));
        Restart();
        EXPECT_EQ(Preferences::GetString("deviceId"), "4567ef");
        EXPECT_EQ(Files::Read("preferences.json.bad"), damaged) << "a sound file sets nothing aside";
    }
}

TEST_F(PreferencesTest, ASecondDamagedFileIsKeptBesideTheFirst)
{
    // A folder of the first name is passed over too.
    std::filesystem::create_directory(Files::Path("preferences.json.bad"));
    // The folder holds number 1, so the three rounds take numbers 2, 3 and 4. SetString writes a
    // sound file in each round, which the next round replaces with a damaged one.
    for (const char* damaged : {"{\"deviceId\": \"first", "{\"deviceId\": \"second", "[\"third\"]"}) {
        Files::Write("preferences.json", damaged);
        Restart();
        EXPECT_FALSE(Preferences::HasKey("deviceId"));
        EXPECT_TRUE(Preferences::SetString("deviceId", "4567ef"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(Files::Path("preferences.json.bad")));
    EXPECT_EQ(Files::Read("preferences.json.bad.2"), "{\"deviceId\": \"first");
    EXPECT_EQ(Files::Read("preferences.json.bad.3"), "{\"deviceId\": \"second");
    EXPECT_EQ(Files::Read("preferences.json.bad.4"), "[\"third\"]");
    Restart();
    EXPECT_EQ(Preferences::GetString("deviceId"), "4567ef");
}

TEST_F(PreferencesTest, ADamagedFileThatCannotBeSetAsideIsNotWrittenOver)
{
    // Takes all 100 names, from .bad to .bad.100, so that the damaged file has nowhere to go.
    for (int number = 1; number <= SetAside::NAMES; ++number)
        std::filesystem::create_directory(SetAsideName(Files::Path("preferences.json"), number));
    const std::string damaged = R"({"deviceId": "0123abcd", "debugUnlock": ["x"]})";
    Files::Write("preferences.json", damaged);
    Restart();
    const auto warnings = WarningsOf([] {
        EXPECT_FALSE(Preferences::HasKey("deviceId"));
        // SetString returns whether the change reached the disk; the value is held in memory
        // either way, as the next line shows.
        EXPECT_FALSE(Preferences::SetString("deviceId", "4567ef")) << "the change holds for this run only";
        EXPECT_EQ(Preferences::GetString("deviceId"), "4567ef");
        Preferences::SetInt("timeOffset", 5);
        Preferences::DeleteKey("deviceId");
        Preferences::Retry();
    });
    // IsUnwritten tells whether a retry has work left, not whether the file matches the values in
    // memory.
    EXPECT_FALSE(Preferences::IsUnwritten()) << "no retry of this run writes over it";
    EXPECT_THAT(warnings,
        testing::ElementsAre(Files::Path("preferences.json").string()
            + " is damaged and cannot be set aside (every name from preferences.json.bad to preferences.json.bad.100 "
              "is taken), so it is left where it is; the device's preferences start afresh and are not written in this "
              "run"));
    EXPECT_EQ(Files::Read("preferences.json"), damaged);
}

TEST_F(PreferencesTest, AChangeThatCannotBeWrittenIsWrittenByTheFirstRetryWithRoom)
{
    Files::SimulateFullDisk(true);
    const auto warnings = WarningsOf([] {
        EXPECT_FALSE(Preferences::SetString("deviceId", "4567ef"));
        Preferences::Retry();
        Preferences::SetInt("timeOffset", 5);
    });
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("No space left on device")))
        << "a full disk is told once";
    EXPECT_TRUE(Preferences::IsUnwritten());
    EXPECT_FALSE(Files::Exists("preferences.json"));

    Files::SimulateFullDisk(false);
    // One retry writes everything that is waiting: both the string and the number set while the
    // disk was full are there after the restart.
    Preferences::Retry();
    EXPECT_FALSE(Preferences::IsUnwritten());
    Restart();
    EXPECT_EQ(Preferences::GetString("deviceId"), "4567ef");
    EXPECT_EQ(Preferences::GetInt("timeOffset"), 5);
}

} // namespace
} // namespace rummage
