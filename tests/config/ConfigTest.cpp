/*
 * Checks how the configuration merges a base and a platform file, converts values as they are
 * looked up, and takes later changes. The fixture adds both files as assets, loads them and
 * records the keys announced as changed, so its tests begin with the merged tree under t. The last
 * test parses each located share of the base file by itself and looks for a key held twice.
 */
#include "config/Config.h"

#include "engine/core/Assets.h"
#include "tests/support/EngineTest.h"

namespace rummage {
namespace {

class ConfigTest : public EngineTest {
protected:
    ConfigTest()
    {
        AddAsset(std::string(Config::BASE_PATH), R"({"t": {"three": 3, "zero": 0, "real": "-2.9", "word": "abc",
            "flag": true, "list": [1, "2", true], "#note": 1, "//note": 1, "none": null, "over": 1, "kept": 1}})");
        AddAsset(std::string(Config::PLATFORM_PATH), R"({"t": {"over": 2, "kept": null, "zero": {"leaf": "1,x"}}})");
        config.Load();
        // Subscribed after the load, so that `changed` holds only what a test itself sets off.
        Config::OnEntryChanged.Subscribe(m_owner, [this](const std::string& key) { changed.push_back(key); });
    }

    Config& config = Config::instance();
    std::vector<std::string> changed;

private:
    // Declared after `changed`, and so destroyed before the vector that the subscribed callback
    // writes to.
    Tracked m_owner;
};

} // namespace

TEST_F(ConfigTest, ThePlatformFileOverridesLeafByLeaf)
{
    EXPECT_TRUE(config.isLoaded());
    EXPECT_EQ(config.GetValue<int>("t.over"), 2);
    // A null in the platform file leaves the base value standing.
    EXPECT_EQ(config.GetValue<int>("t.kept"), 1);
    EXPECT_TRUE(config.ContainsKey("t.zero") && config.ContainsKey("t.zero.leaf"));
    for (const char* key : {"t", "t.#note", "t.//note", "t.none", ""})
        EXPECT_FALSE(config.ContainsKey(key)) << key;
}

TEST_F(ConfigTest, LookupsAreLenient)
{
    EXPECT_EQ(config.GetValue("t.missing", 7), 7);
    // A text that is no number reads as 0, not as the default 7; the default answers for the
    // missing key above.
    EXPECT_EQ(config.GetValue("t.word", 7), 0);
    EXPECT_EQ(config.GetValue("t.real", 7), -2);
    EXPECT_TRUE(config.GetValue("t.zero", false));
    EXPECT_EQ(config.GetValue("t.flag", ""), "True");
    EXPECT_EQ(config.GetValue("t.zero.leaf", Vec2(5)), Vec2(5));
    EXPECT_EQ(config.GetArray<int>("t.list"), (std::vector{1, 2, 0}));
    EXPECT_FALSE(config.ContainsArray<int>("t.word"));
}

TEST_F(ConfigTest, SetReachesLookupsOfEveryType)
{
    EXPECT_EQ(config.GetValue<int>("t.three"), 3);
    config.SetValue("t.three", 8);
    // SetValue writes for one type, Set for all: after this, 4.5 reads as the int 4 and as the
    // float 4.5.
    EXPECT_TRUE(config.Set("t.three", 4.5));
    EXPECT_EQ(config.GetValue<int>("t.three"), 4);
    EXPECT_EQ(config.GetValue<float>("t.three"), 4.5f);
    EXPECT_TRUE(config.Set("t.list", Json::Array({5, 6})));
    EXPECT_EQ(config.GetArray<float>("t.list"), (std::vector{5.f, 6.f}));
    EXPECT_EQ(changed, (std::vector<std::string>{"t.three", "t.three", "t.list"}));
}

TEST_F(ConfigTest, SetRefusesUnknownKeysAndValuesThatDoNotFit)
{
    EXPECT_FALSE(config.Set("t.missing", 1));
    // One past the largest int32, a number beyond a float's range, null, an object, and an array
    // with a null inside.
    for (const Json& value : {Json(int64_t{1} << 31), Json(1e300), Json(), Json::Object(), Json::Array({Json()})})
        EXPECT_FALSE(config.Set("t.three", value)) << value.Dump();
    EXPECT_EQ(config.GetValue<int>("t.three"), 3);
    EXPECT_TRUE(changed.empty());
}

TEST_F(ConfigTest, ALevelReadsWithinItsBound)
{
    config.SetRawEntry("t.minimumLevel", INT32_MIN);
    config.SetRawEntry("t.firstLevel", -12);
    config.SetRawEntry("t.levels", INT32_MIN);
    config.SetValue("t.maximumLevel", INT32_MAX);
    EXPECT_EQ(config.GetValue<int>("t.minimumLevel"), -Config::LEVEL_BOUND);
    EXPECT_EQ(config.GetValue<int>("t.maximumLevel"), Config::LEVEL_BOUND);
    EXPECT_EQ(config.GetValue<int>("t.firstLevel"), -12);
    EXPECT_EQ(config.GetValue<int>("t.levels"), INT32_MIN);
}

TEST_F(ConfigTest, TypedValuesLastUntilARawEntryChanges)
{
    config.SetValue("t.three", 8);
    EXPECT_EQ(config.GetValue<int>("t.three"), 8);
    // SetValue gave the 8 to int alone, so a float lookup still reads the raw 3.
    EXPECT_EQ(config.GetValue<float>("t.three"), 3);
    // Changing a raw entry, even that of another key, drops the typed 8.
    config.SetRawEntry("t.other", 1);
    EXPECT_EQ(config.GetValue<int>("t.three"), 3);
}

TEST_F(ConfigTest, AReplacedBuiltInValueSurvivesLoadingButNotARemoteValue)
{
    config.ReplaceBuiltIn("t.over", 9);
    config.Load();
    EXPECT_EQ(config.GetValue<int>("t.over"), 9);
    config.Set("t.over", 10);
    EXPECT_EQ(config.GetValue<int>("t.over"), 10);
}

TEST_F(ConfigTest, ABrokenPlatformFileIsNamedAndLeavesTheBaseValues)
{
    AddAsset(std::string(Config::PLATFORM_PATH), "{");
    const ExpectedErrors errors;
    EXPECT_FALSE(config.Load());
    EXPECT_TRUE(errors.Contain("AndroidConfig.json"));
    EXPECT_EQ(config.GetValue<int>("t.over"), 1);
}

// Otherwise the order of the folders would pick the value, or two arrays would run together.
TEST_F(ConfigTest, NoKeyStandsInTwoShares)
{
    StringMap<std::filesystem::path> holders;
    for (const auto& path : Assets::Locate(Config::BASE_PATH)) {
        // Each share gets a Config of its own, as a common one would merge the keys before they
        // could be compared.
        Config share;
        ASSERT_TRUE(share.ParseConfig(Assets::ReadAt(path).value())) << path;
        for (const auto& [key, value] : share.rawEntries())
            EXPECT_TRUE(holders.emplace(key, path).second) << key << " is in " << holders[key] << " and " << path;
    }
}

} // namespace rummage
