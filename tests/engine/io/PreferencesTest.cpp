#include "engine/io/Preferences.h"

#include "engine/io/Files.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

class PreferencesTest : public EngineTest {
protected:
    /// The warnings logged while `run` runs.
    static std::vector<std::string> WarningsOf(const std::function<void()>& run)
    {
        std::vector<std::string> warnings;
        const Log::Sink previous = Log::Redirect([&](Log::Level level, std::string_view line) {
            if (level == Log::Level::WARNING)
                warnings.emplace_back(line);
        });
        run();
        Log::Redirect(previous);
        return warnings;
    }
};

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
    for (const char* damaged : {"", "{\"deviceId\": \"0123", "not JSON", "[\"deviceId\", \"0123abcd\"]", "\"0123abcd\"",
             R"({"deviceId": "0123abcd", "debugUnlock": ["x"]})", R"({"deviceId": {"id": "0123abcd"}})",
             R"({"deviceId": "0123abcd", "consent": null})", R"({"deviceId": true})"}) {
        SCOPED_TRACE(damaged);
        Files::Delete("preferences.json.bad");
        Files::Write("preferences.json", damaged);
        Restart();
        const auto warnings = WarningsOf([] { EXPECT_FALSE(Preferences::HasKey("deviceId")); });
        EXPECT_THAT(warnings,
            testing::ElementsAre("preferences.json is damaged; it is kept as preferences.json.bad and the device's "
                                 "preferences start afresh"));
        EXPECT_EQ(Files::Read("preferences.json.bad"), damaged) << "the values in it can still be mended by hand";
        EXPECT_FALSE(Files::Exists("preferences.json"));

        EXPECT_TRUE(Preferences::SetString("deviceId", "4567ef"));
        Restart();
        EXPECT_EQ(Preferences::GetString("deviceId"), "4567ef");
        EXPECT_EQ(Files::Read("preferences.json.bad"), damaged) << "a sound file sets nothing aside";
    }
}

} // namespace
} // namespace rummage
