/*
 * Checks how remote parameters reach the configuration and the consumers, from fetching through
 * merging to failure. Tests write the answers of the config service and the feature flags to
 * files, start the managers, and load; the values, warnings, recorded calls and events then show
 * what was applied. Answers have to be in place before the load that should read them, and a few
 * steps must pass before a full load has its result. The remaining cases cover the cache, a
 * service that stays silent, and the changes that cause another fetch.
 */
#include "backend/DeepLinkManager.h"
#include "engine/io/Files.h"
#include "platform/Device.h"
#include "platform/analytics/MessagingService.h"
#include "platform/analytics/RemoteConfigService.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/social/ProfileTeams.h"
#include "segmentation/BrazeFeatureFlags.h"
#include "segmentation/EngineRemoteConfig.h"
#include "segmentation/RemoteConfigManager.h"
#include "segmentation/SegmentationManager.h"
#include "tests/analytics/ServicesTest.h"

namespace rummage {
namespace {

using testing::ElementsAre;

// Gives each test three known settings and the managers that may override them. The managers are
// added by Start rather than by the fixture's setup, so a test can first serve answers or install
// another service.
class RemoteConfigTest : public ServicesTest {
protected:
    void Start()
    {
        // Every key begins at 1, so any other value must have come from a load. After a relaunch
        // this also wipes what the previous run applied.
        Config::instance().ParseConfig(R"({"test": {"a": 1, "b": 1, "c": 1}})");
        scene().AddManager<EngineRemoteConfig>().Init();
        scene().AddManager<BrazeFeatureFlags>();
        scene().AddManager<RemoteConfigManager>();
    }

    void Load()
    {
        RemoteConfigManager::LoadAll();
        Step(3);
    }

    static void Serve(std::string_view text) { Files::Write(RemoteConfigService::ANSWERS_FILE, text); }
    static void ServeFlags(std::string_view text) { Files::Write(MessagingService::ANSWERS_FILE, text); }
    static int Value(std::string_view key) { return Config::instance().GetValue(key, -1); }

    /// Notes in `fed` the parameter that is named after the slot.
    void Consume(std::string_view slot)
    {
        RemoteConfigManager::AddConsumer(slot, {owner, [this, slot](const RemoteParameters& parameters) {
                                                    if (const auto text = parameters.Text(slot))
                                                        fed.push_back(*text);
                                                }});
    }

    std::vector<std::string> fed;
};

TEST_F(RemoteConfigTest, FlagsWinAndARefusedValueStopsNothing)
{
    // The prefix "config_" is dropped and underscores become dots, so "config_test_b" sets
    // "test.b". Here 5000000000 does not fit a 32-bit integer, one key does not exist, a list
    // cannot replace a number, and the last bad key ends in a space. Each earns a warning, while
    // "other" has no prefix and earns none.
    Serve(R"({"config_test_a": 5000000000, "config_no_such_key": 1, "config_test_c": [1], "config_test_b": 2,
        "config_test_c ": null, "other": 1})");
    ServeFlags(R"([{"id": "f", "enabled": true, "properties": {"config_test_b": {"type": "number", "value": 3}}}])");
    Start();
    StartAnalytics();
    EXPECT_EQ(Value("test.b"), 1);

    Load();

    EXPECT_TRUE(RemoteConfigManager::instance().isLoaded());
    EXPECT_EQ(Value("test.a"), 1);
    // The service says 2 and the flag says 3, and the flag wins.
    EXPECT_EQ(Value("test.b"), 3);
    EXPECT_THAT(Warnings(),
        ElementsAre("invalidRemoteConfig: config_test_a", "invalidRemoteConfig: config_no_such_key",
            "invalidRemoteConfig: config_test_c", "invalidRemoteConfig: config_test_c "));
}

TEST_F(RemoteConfigTest, ConsumersAreFedInOrderAndALateOneCatchesUp)
{
    Serve(R"({"flashSale": "sale", "rewards": {"a": 1}, "levels": "{}"})");
    Start();
    Consume("rewards");
    RemoteConfigManager::AddConsumer("missions", {owner, [] { throw JsonError("bad"); }});
    Consume("levels");
    Load();
    // The levels are fed before the rewards although they were registered later, so registration
    // does not set the order. The consumer that throws stops neither of them.
    EXPECT_THAT(fed, ElementsAre("{}", R"({"a":1})"));

    fed.clear();
    ServeFlags(R"([{"id": "f", "enabled": true, "properties": {"levels": {"type": "string", "value": "flag"}}}])");
    RemoteConfigManager::LoadOnlyBraze();
    Consume("flashSale");
    // The flags hold only "levels", so the rewards are not fed again. The late consumer still gets
    // "sale" from the earlier full load, as soon as it is added.
    EXPECT_THAT(fed, ElementsAre("flag", "sale"));
}

TEST_F(RemoteConfigTest, OfflineTheLastAnswerAppliesAndADamagedOneIsIgnored)
{
    Serve(R"({"config_test_a": 7})");
    Start();
    Load();
    for (const int expected : {7, 1}) {
        Relaunch();
        Device::current().isInternetReachable = false;
        Start();
        Load();
        EXPECT_TRUE(RemoteConfigManager::instance().isLoaded());
        EXPECT_EQ(Value("test.a"), expected);
        // Settings become a list where an object belongs, which spoils the cache for the second
        // pass. The first pass reads the intact cache and gets 7, the second falls back to the
        // built-in 1.
        Files::Write(RemoteConfigService::CACHE_FILE, R"({"settings": {"body": {"configs": {"settings": [1]}}}})");
    }
}

TEST_F(RemoteConfigTest, ASilentServiceTimesOutAndItsLateAnswerChangesNothing)
{
    struct SilentService : RemoteConfigService {
        void Configure(std::string_view, std::string_view) override { }
        void FetchConfigs(const Json&) override { }
    };
    // The silent service has to be installed before the managers start, and it never raises its
    // completion event itself.
    RemoteConfigService::Install(std::make_unique<SilentService>());
    Start();
    Load();
    // The limit falls between the two runs: loading is still open after 29 seconds and given up by
    // 31.
    RunFor(29);
    EXPECT_FALSE(RemoteConfigManager::instance().isLoaded());
    RunFor(2);
    EXPECT_TRUE(RemoteConfigManager::instance().isLoaded());

    RemoteConfigService::current().OnFetchCompleted.Raise(Json::Object({{"config_test_a", 7}}));
    Step(3);
    EXPECT_EQ(Value("test.a"), 1);
}

TEST_F(RemoteConfigTest, SegmentsAndLinksAskAgainButNeverDuringALoad)
{
    // The remainder of -3 divided by 2 is -1 in C++, which is the value expected in the user data
    // below.
    profile().teams().teamId = -3;
    // The purchase lies 5400 seconds back, which is reported as 1.5 hours. The second entry has no
    // date set.
    profile().previousPurchases().purchases = {{.date = DateTime::UtcNow().AddSeconds(-5400)}, {}};
    Start();
    SegmentationManager::SetLocalVipSegments(VipSegment::NON_VIP);
    SegmentationManager::SetLocalSpendSegments(SpendSegment::WHALE);
    EXPECT_TRUE(Calls("FetchConfigs").empty());

    // The first change starts a load and the second falls within it, so together they make a
    // single fetch.
    SegmentationManager::SetSkillSegment(SkillSegment::GROUP_1_A, false);
    SegmentationManager::SetHabitSegment(HabitSegment::HABIT_1);
    Step(3);
    ASSERT_EQ(Calls("FetchConfigs").size(), 1u);
    const Json user = Calls("FetchConfigs")[0]["user"];
    EXPECT_EQ(user["skillSegment"], "group1a");
    EXPECT_EQ(user["vipSegment"], "non vip");
    EXPECT_EQ(user["teamIDEvenOdd"], -1);
    EXPECT_EQ(user["hoursSincePurchase"], 1.5);

    DeepLinkManager::OnLinkReceived.Raise("rummage://x");
    EXPECT_EQ(Calls("FetchConfigs").size(), 2u);
}

TEST_F(RemoteConfigTest, FlagsAreConvertedAndTheirEventsWaitForTheHub)
{
    // "b" has an unknown type and "h" has no value, so both are dropped alone. In "broken", the
    // text of "f" cannot be parsed, which ends that flag: "e" was already taken and stays, "g" is
    // never reached, and no event is sent. "last" replaces the "a" of "first".
    ServeFlags(R"([
        {"id": "first", "enabled": true, "properties": {"a": {"type": "boolean", "value": true},
            "b": {"type": "colour", "value": "red"}, "c": {"type": "jsonobject", "value": "{\"x\": 1}"}}},
        {"id": "off", "enabled": false, "properties": {"d": {"type": "string", "value": "no"}}},
        {"id": "bare", "enabled": true}, 7,
        {"id": "broken", "enabled": true, "properties": {"e": {"type": "datetime", "value": 5},
            "f": {"type": "jsonobject", "value": "{"}, "g": {"type": "string", "value": "no"}}},
        {"id": "last", "enabled": true, "properties": {"a": {"type": "image", "value": "pic"}, "h": {"type": "number"}}}])");

    // Loading comes before analytics start, so the events have to be kept until then.
    const RemoteParameters parameters = scene().AddManager<BrazeFeatureFlags>().Load();
    StartAnalytics();

    EXPECT_EQ(parameters.values.Dump(), R"({"a":"pic","c":{"x":1},"e":5})");
    std::vector<std::string> events;
    for (const Json& event : Events("featureFlag"))
        events.push_back(event["featureFlagId"].asString() + event["featureFlagContent"].asString());
    EXPECT_THAT(events, ElementsAre(R"(first{"a":true,"c":{"x":1}})", R"(last{"a":"pic"})"));
}

} // namespace
} // namespace rummage
