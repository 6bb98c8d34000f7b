/*
 * Checks how StringManager picks and loads a language, looks up and formats its texts, and
 * announces a change. The fixture adds a made-up language "xx" and the manager, but leaves Init to
 * each test, because a saved language has to be in the profile settings before Init runs. The
 * system language test builds engines of its own instead, as the device's language is one of their
 * options.
 */
#include "app/strings/StringManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

class StringTest : public EngineTest {
protected:
    StringTest()
    {
        // Four files are listed but "JSON/Absent.json" is never added, and "JSON/Broken.json" is
        // cut off after its first brace. "twice" stands in the first and the last file to show
        // which of them wins.
        AddAsset("JSON/Strings/Strings.json", R"({"languages": [{"id": "xx", "engineName": "Faroese",
            "files": ["JSON/First.json", "JSON/Absent.json", "JSON/Broken.json", "JSON/Last.json"]}]})");
        AddAsset("JSON/First.json", R"({"twice": "first", "marks": "A\\nB ! C? D ?", "score": "{1}/{0} {{0}}"})");
        AddAsset("JSON/Broken.json", "{");
        AddAsset("JSON/Last.json", R"({"twice": "last"})");
    }

    std::string& savedLanguage() { return Profile::instance().settings().general.language; }

    StringManager& strings = scene().AddManager<StringManager>();
};

TEST_F(StringTest, ALanguageIsItsFilesInOrderWithTheBadOnesSkipped)
{
    EXPECT_EQ(strings.GetString("twice"), "") << "before Init";
    savedLanguage() = "xx";
    strings.Init();

    EXPECT_EQ(strings.GetString("twice"), "last");
    // The JSON text holds a backslash and an n, which become a line break. A space before "!" or
    // "?" is wrapped in NOBR with its mark, while "C?" has no space and stays as it is.
    EXPECT_EQ(strings.GetString("marks"), "A\nB<NOBR> !</NOBR> C? D<NOBR> ?</NOBR>");
    // Arguments go by number, not by place: {1} takes -3, {0} takes 10, and the doubled braces
    // print as "{0}".
    EXPECT_EQ(strings.FormatString("score", 10, -3), "-3/10 {0}");
    EXPECT_EQ(strings.GetString(""), "");
    // FindString just comes back empty for an unknown id, while GetString returns an empty text
    // and reports an error that names the id.
    EXPECT_FALSE(strings.FindString("absent"));
    ExpectedErrors errors;
    EXPECT_EQ(strings.GetString("absent"), "");
    EXPECT_TRUE(errors.Contain("absent"));
}

TEST(SystemLanguageTest, AFirstStartTakesTheDevicesLanguageOrElseTheFirst)
{
    for (const auto& [device, expected] : {std::pair{"SPANISH", "es"}, {"Thai", "en"}}) {
        // A new data directory in each pass makes it a first start; otherwise the language saved
        // by the first pass could decide the second.
        const TempDir data;
        const Engine engine({.dataDir = data.path(), .systemLanguage = device});
        auto& strings = engine.scene().AddManager<StringManager>();
        strings.Init();
        EXPECT_EQ(strings.currentLanguageID(), expected);
        EXPECT_EQ(Profile::instance().settings().general.language, expected);
    }
}

TEST_F(StringTest, AnUnknownSavedLanguageFallsBackToTheDefaultAndStaysSaved)
{
    savedLanguage() = "gone";
    strings.Init();
    EXPECT_TRUE(strings.initialized());
    EXPECT_EQ(strings.currentLanguageID(), strings.languageIDs().front());
    // The fallback is not written back, so the player's saved choice outlives a start in which
    // that language is not available.
    EXPECT_EQ(savedLanguage(), "gone");
}

TEST_F(StringTest, SubscribersHearOfALanguageBeforeLiveListeners)
{
    struct Listener : Component, IOnLanguageChangeable {
        explicit Listener(std::vector<std::string>& heard) : heard(heard) { }
        void OnLanguageChanged(const std::string& id) override { heard.push_back(name() + " " + id); }
        std::vector<std::string>& heard;
    };
    // Init runs before the listeners exist, so the language it loads is not among those heard.
    strings.Init();
    std::vector<std::string> heard;
    root().AddChild("shown").Add<Listener>(heard);
    root().AddChild("hidden").Add<Listener>(heard).setActive(false);
    // Subscribing after the components were added shows that the event comes first by rule and not
    // by order of registration.
    StringManager::OnLanguageChanged.Subscribe(strings, [&](const std::string& id) { heard.push_back("event " + id); });

    EXPECT_TRUE(strings.LoadLanguage("xx"));
    EXPECT_FALSE(strings.LoadLanguage("gone"));
    // The hidden listener is inactive and hears nothing, and the failed load of "gone" is not
    // announced to anyone.
    EXPECT_THAT(heard, testing::ElementsAre("event xx", "shown xx"));
    EXPECT_EQ(strings.currentLanguageID(), "xx");
    EXPECT_FALSE(strings.FindString("twice"));
}

} // namespace
} // namespace rummage
