/*
 * Follows events from the analytics hub to its loggers and reads back the calls that reach each
 * back end. The hub adds its common parameters to an event, partly from providers registered in
 * AnalyticsHooks, and passes it to the loggers, which may send a variant of their own. Profile
 * values and providers are set before StartAnalytics, so that the events carry them.
 */
#include "analytics/AnalyticsHooks.h"
#include "analytics/services/BrazeServicesInitializer.h"
#include "app/SplashEvents.h"
#include "base/Clock.h"
#include "base/EventSink.h"
#include "engine/values/Strings.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/economy/ProfileLives.h"
#include "profile/events/ProfileJuiceBar.h"
#include "profile/social/ProfileTeams.h"
#include "tests/analytics/ServicesTest.h"

#include <cmath>

namespace rummage {
namespace {

using testing::ElementsAre;

// Keeps the members in the object's own order, so comparing the result checks the order as well as
// the names.
std::string KeysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& member : object.members())
        keys.push_back(member.key);
    return Join(keys, " ");
}

class LoggersTest : public ServicesTest {
protected:
    void StartMessaging()
    {
        // Both values are in place before TryInit runs, so that it already sees them.
        profile().player().termsAccepted = true;
        profile().segmentation().sourceSegment = SourceSegment::ORG;
        scene().AddManager<BrazeServicesInitializer>();
        BrazeServicesInitializer::TryInit();
    }
};

struct BrokenLogger : AnalyticsLoggerBase {
    void ReportEvent(const std::string&, Json& parameters) override
    {
        // Changes the parameters before throwing, so that the test can tell whether the next
        // logger receives the same object.
        parameters.Set("touched", true);
        throw std::runtime_error("broken");
    }
};

struct RecordingLogger : AnalyticsLoggerBase {
    void ReportEvent(const std::string& eventID, Json& parameters) override { events.Set(eventID, parameters); }

    Json events;
};

TEST_F(LoggersTest, HubDropsEarlyEventsAndOutlivesAFailingBackEnd)
{
    AnalyticsManager::ReportEvent("noHub");
    auto& hub = scene().AddManager<AnalyticsManager>();
    // Added ahead of the recorder, so that its exception comes before the recorder's turn.
    hub.object().Add<BrokenLogger>();
    const auto& recorder = hub.object().Add<RecordingLogger>();
    // The hub exists but Init has not run, so this event is lost, like the one sent before there
    // was a hub.
    AnalyticsManager::ReportEvent("notStarted");

    hub.Init();
    AnalyticsManager::ReportEvent("direct");
    EventSink::ReportEvent("fromBelow");

    // Only the two events sent after Init arrive, one of them through the lower-level EventSink.
    // Both carry the mark of the logger that failed, so the loggers share one parameter object.
    EXPECT_EQ(recorder.events.Dump(), R"({"direct":{"touched":true},"fromBelow":{"touched":true}})");
}

TEST_F(LoggersTest, ATransactionCarriesEveryParameterInOrder)
{
    ProfileSegmentation& segments = profile().segmentation();
    segments.skillSegment = SkillSegment::GROUP_3_A;
    segments.habitSegment = HabitSegment::HABIT_2;
    segments.spendSegment = SpendSegment::WHALE;
    segments.vipSegment = VipSegment::VIP_DEMOTE;
    segments.engagementSegment = EngagementSegment::NONE;
    segments.predictionPayer = UserPredictionPayer::NO;
    profile().server().userLocalMaxHabitSegment = "habit4";
    // One provider serves all the hooks: what counts is that each parameter is present and in its
    // place, not its value.
    const auto one = [] { return Json(1); };
    AnalyticsHooks::parameters.Fill("pinataParty", {{"pinataBalance", one}});
    AnalyticsHooks::parameters.Fill("level",
        {{"levelAssist", one}, {"boardItemsMultiplier", one}, {"totalBoardItemsMultiplier", one},
            {"levelDifficulty", one}});
    AnalyticsHooks::parameters.Fill("pearlChallenge", {{"pearlRedesignBalance", one}});
    StartAnalytics();

    AnalyticsManager::ReportCoinsSpent(900, "lives", "refill", 5);

    const Json event = Events("transaction").at(0);
    // The engagement segment is NONE, yet its key is still expected in the list.
    EXPECT_EQ(KeysOf(event),
        "clientVersion userLevel userCoinBalance userMagnetBalance userShuffleBalance userUndoBalance "
        "userFreezeTimeBalance pearlRedesignBalance userExtraTimeBalance userSuperLightningBalance userLifeBalance "
        "userCrownCount userSegment userSkillSegment userLocalHabitSegment userLocalSpendSegment userLocalVipSegment "
        "userLocalEngagementSegment userLocalPredictionPayer userLocalMaxHabitSegment userLivesBankBalance "
        "levelAttempts levelDifficulty teamID levelIndex levelBadge isVIP juiceBarBalance levelPassActivated "
        "isPremiumSeasonPassActive tokenBalance userDiamondBalance totalBoardItemsMultiplier boardItemsMultiplier "
        "levelAssist randomGroupIdentifier deepLinkUrl subRandomGroupIdentifier toggle customDeviceType isLockedSkill "
        "lockedLevels currencyBalance pinataBalance isLoop LTV storeSetup productsReceived productsSpent");
    // The spelling differs by segment: lower case without underscores for skill and VIP, a capital
    // for habit.
    EXPECT_EQ(event["userSkillSegment"], "group3a");
    EXPECT_EQ(event["userLocalHabitSegment"], "Habit2");
    EXPECT_EQ(event["userLocalVipSegment"], "vipdemote");
    // What was bought and what it cost are separate nested objects: 5 of the item received here,
    // 900 coins spent below.
    EXPECT_EQ(event["productsReceived"].Dump(),
        R"({"items":[{"item":{"itemType":"lives","itemName":"refill","itemAmount":5}}]})");
    EXPECT_EQ(event["productsSpent"].Dump(),
        R"({"virtualCurrencies":[{"virtualCurrency":{"virtualCurrencyType":"PREMIUM_GRIND",)"
        R"("virtualCurrencyName":"coins","virtualCurrencyAmount":900}}]})");
}

TEST_F(LoggersTest, AnEventKeepsItsOwnParametersAndLacksWhatIsUnknown)
{
    // Unlimited lives that still run for 60 seconds are reported as a life balance of -1.
    profile().lives().unlimitedEndTime = Clock::now().AddSeconds(60);
    profile().teams().teamId = 57;
    // One tier alone is given, and the report fills the other two with 0.
    profile().juiceBar().itemsCollected = {3};
    StartAnalytics();

    AnalyticsManager::ReportEvent("options", Json::Object({{"userLevel", 99}}));

    const Json event = Events("options").at(0);
    // The event's own 99 wins over the level that the hub would have added.
    EXPECT_EQ(event["userLevel"], 99);
    EXPECT_EQ(event["userLifeBalance"], -1);
    // The team id is sent as text although the profile holds a number, and the juice bar below is
    // a string that contains JSON.
    EXPECT_EQ(event["teamID"], "57");
    EXPECT_EQ(event["levelIndex"], -1);
    EXPECT_EQ(event["juiceBarBalance"], R"({"common":3,"medium":0,"rare":0})");
    // Unknown values are left out altogether rather than sent as null or empty.
    for (const char* absent : {"levelDifficulty", "userLocalHabitSegment", "userLocalPredictionPayer", "LTV"})
        EXPECT_FALSE(event.Has(absent)) << absent;
    EXPECT_TRUE(Calls("LogCustomEvent").empty());
}

TEST_F(LoggersTest, AProviderMayItselfReport)
{
    // The provider runs while the hub is still gathering the parameters of another event, so
    // reporting has to cope with being entered again. The warning goes out and the outer event
    // keeps its 2.
    const auto damagedBadge = [] {
        AnalyticsManager::ReportWarning("damagedLevel", "7");
        return Json(2);
    };
    AnalyticsHooks::parameters.Fill("level", {{"levelBadge", damagedBadge}});
    StartAnalytics();

    AnalyticsManager::ReportEvent("options");

    EXPECT_THAT(Warnings(), ElementsAre("damagedLevel: 7"));
    EXPECT_EQ(Events("options").at(0)["levelBadge"], 2);
}

TEST_F(LoggersTest, MessagingGetsItsOwnVariantMadeSafe)
{
    profile().segmentation().vipSegment = VipSegment::NON_VIP;
    StartMessaging();
    InstallAnalytics(scene());
    AnalyticsManager::instance().Init();

    // These 254 letters take two bytes each in UTF-8, 508 in all. The text added to them must be
    // cut off and no letter split.
    const std::string kept = Utf8::Encode(std::u32string(254, U'ñ'));
    AnalyticsManager::ReportEvent("transaction", Json::Object({{"long", kept + "more"}, {"rate", std::nan("")}}));

    const Json event = Events("transaction", "LogCustomEvent").at(0);
    EXPECT_EQ(event["long"], kept);
    // JSON has no way to write NaN, so it is sent as 0.
    EXPECT_EQ(event["rate"].asDouble(), 0);
    EXPECT_EQ(event["userLocalVipSegment"], "non vip");
    EXPECT_TRUE(event.Has("LTV"));
    // These two belong to the hub's transaction event, but the messaging variant omits them.
    EXPECT_FALSE(event.Has("isLoop") || event.Has("tokenBalance"));
    // An ordinary event sets no attributes, unlike playerStats in the next test.
    EXPECT_TRUE(Calls("SetAttribute").empty());
    EXPECT_TRUE(Calls("RecordEvent").empty());
}

TEST_F(LoggersTest, PlayerStatsBecomeMessagingAttributes)
{
    StartMessaging();
    StartAnalytics();
    // Pairs a stat's JSON with the expected call. 5000000000 does not fit 32 bits and goes out as
    // text, an array loses its null and turns 1 into text, and the operators work with or without
    // the dollar sign. An increment of true counts as 1 and the text 3 as 3, but false is no
    // increment, so the whole object is sent as a string.
    const std::pair<const char*, const char*> cases[] = {
        {"42", "SetAttribute 42"},
        {"5000000000", R"(SetAttribute "5000000000")"},
        {"null", "UnsetAttribute null"},
        {R"([1, null, "b"])", R"(SetAttribute ["1","b"])"},
        {R"({"$add": 7})", R"(AddToAttributeArray "7")"},
        {R"({"remove": "x"})", R"(RemoveFromAttributeArray "x")"},
        {R"({"$increment": true})", "IncrementAttribute 1"},
        {R"({"increment": "3"})", "IncrementAttribute 3"},
        {R"({"increment": false})", R"(SetAttribute "{\"increment\":false}")"},
    };
    for (const auto& [value, expected] : cases) {
        // Cleared in every round, so that one case's calls are not counted in the next.
        lines.clear();
        AnalyticsManager::ReportEvent("playerStats", Json::Object({{"stat", Json::Parse(value)}}));
        // Leaves only the calls for this stat, so that the count of one below speaks of it alone.
        std::erase_if(lines, [](const Json& line) { return line["key"] != "stat"; });
        ASSERT_EQ(lines.size(), 1u) << value;
        EXPECT_EQ(lines[0]["call"].asString() + " " + lines[0]["value"].Dump(), expected);
    }
}

TEST_F(LoggersTest, AppServicesHearOfSegmentsButOfNoHubEvent)
{
    profile().segmentation().habitSegment = HabitSegment::HABIT_3;
    profile().segmentation().predictionPayer = UserPredictionPayer::YES;
    StartAnalytics();
    Step(2);

    AnalyticsManager::ReportEvent("options");
    SplashEvents::OnLoadingEnded.Raise();

    std::vector<Json> names;
    for (const Json& line : Calls("LogEvent"))
        names.push_back(line["name"]);
    // The options event is missing from the list: only the habit and payer segments were logged
    // here.
    EXPECT_THAT(names, ElementsAre("ce_habit_3", "ce_predict_payer_1"));
    EXPECT_EQ(Calls("SetUserId").at(0)["userId"], AnalyticsManager::userID());
}

} // namespace
} // namespace rummage
