// The clock, the version check, the country lookup and deep links.
#include "backend/DeepLinkManager.h"
#include "backend/OnlineTimeManager.h"
#include "backend/UserCountryFinder.h"
#include "backend/VersionUpdateManager.h"
#include "base/Clock.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "engine/scene/Time.h"
#include "profile/Profile.h"
#include "profile/core/ProfileVersionUpdate.h"
#include "tests/backend/BackendTest.h"

namespace rummage {
namespace {

using testing::ElementsAre;

// Where the version manifest is requested, used as a key in replies to put another answer in its
// place.
constexpr const char* MANIFEST = "/kelvara/live/versions.json";

struct OnlineTimeTest : BackendTest {
    static OnlineTimeManager& clock() { return OnlineTimeManager::instance(); }
    // How far the game's clock is ahead of the device's, negative when it is behind.
    static double LeadInHours() { return (Clock::utcNow() - DateTime::UtcNow()).totalHours(); }
};

TEST_F(OnlineTimeTest, FollowsTheServerWhateverTheDeviceSays)
{
    int synchronisations = 0;
    OnlineTimeManager::OnSynchronized.Subscribe(this, [&] { ++synchronisations; });
    serverLead = TimeSpan::FromHours(-100);
    Launch();
    // The lead is compared and not the time itself, so the 40 days drop out and -100 hours must
    // remain.
    Time::Skip(40 * 86400.0);
    EXPECT_TRUE(Clock::isReady());
    EXPECT_NEAR(LeadInHours(), -100, 1e-4);

    // Being offline takes away readiness but not the offset already learned.
    clock().cheatForceOffline = true;
    EXPECT_FALSE(Clock::isReady());
    EXPECT_NEAR(LeadInHours(), -100, 1e-4);
    clock().cheatForceOffline = false;

    // Coming back from a pause makes the clock unready until the server has answered again, which
    // is the second synchronisation counted below.
    Application::setPaused(true);
    Application::setPaused(false);
    EXPECT_FALSE(clock().ready());
    Settle();
    EXPECT_TRUE(clock().ready());
    EXPECT_EQ(synchronisations, 2);
}

TEST_F(OnlineTimeTest, RetriesEveryTenSecondsUntilAReplyCanBeRead)
{
    int failures = 0;
    OnlineTimeManager::OnSynchronizationFailed.Subscribe(this, [&] { ++failures; });
    replies["/"] = {0};
    Launch();
    // Stops half a second short of the first retry, so each RunFor(10) below covers exactly one.
    // The three bad replies then bring the failures from 1 to 4.
    RunFor(9.5f);
    EXPECT_EQ(failures, 1);

    const auto timeReply = [](const char* time, int status) {
        return Enveloped(Json::Object({{"servertime", time}}), status);
    };
    // The second reply has three decimals in its seconds where the third has six. The third is
    // refused for its status of 503, however good its time looks.
    for (const HttpResponse& reply : {HttpResponse{200, "<html>"}, timeReply("2024-03-01 10:00:00.000", 200),
             timeReply("2024-03-01 10:00:00.000000", 503)}) {
        replies["/"] = reply;
        RunFor(10);
        EXPECT_FALSE(clock().ready());
    }
    EXPECT_EQ(failures, 4);

    replies.clear();
    RunFor(10);
    EXPECT_TRUE(clock().ready());
}

TEST_F(OnlineTimeTest, TheOffsetOutlivesRuns)
{
    Launch();
    clock().setOffset(TimeSpan::FromMinutes(-90));
    // The first run ends after a pause and the second with OnQuit. The network stays off through
    // both relaunches, so the -90 minutes, or -1.5 hours, can only come from what was stored.
    Application::setPaused(true);
    network->setOnline(false);
    Relaunch();
    EXPECT_DOUBLE_EQ(LeadInHours(), -1.5);

    Application::OnQuit.Raise();
    Relaunch();
    EXPECT_DOUBLE_EQ(LeadInHours(), -1.5);
}

struct VersionUpdateTest : BackendTest {
    static VersionUpdateManager& updates() { return VersionUpdateManager::instance(); }

    /// "@" stands for the running version.
    void Publish(std::string rules)
    {
        // Replaces the first "@" only, so a set of rules can name the running version once.
        if (const size_t at = rules.find('@'); at != rules.npos)
            rules.replace(at, 1, Settings::APP_VERSION);
        // The rules are joined in as text and must be members of a JSON object; an empty string
        // publishes a manifest without rules.
        network->server().SetValue("versionManifest", R"({"versions":{)" + rules + "}}");
    }

    void RelaunchNextDay()
    {
        // The day passes before the start, so that the stored checkTime no longer holds back a new
        // check.
        Time::Skip(86400);
        Relaunch();
    }
};

TEST_F(VersionUpdateTest, TheFirstRuleThatMatchesGivesTheVerdict)
{
    // The first rule to match settles it, even with nothing for this platform: in the third row
    // ">=@" matches but names only ios, so the result is NONE and "<99.0" is not consulted. In the
    // fourth row neither bound is accepted as a version. In the fifth "=@.0" does not match, which
    // leaves the verdict to ">0.10".
    const std::pair<const char*, VersionAction> cases[] = {
        {R"("<@":{"android":"required"},"<99.0":{"android":"Suggested_Update"})", VersionAction::SUGGESTED_UPDATE},
        {R"("<=@":{"android":"Mandatory Update"},"<99.0":{"android":"suggested"})", VersionAction::MANDATORY_UPDATE},
        {R"(">=@":{"ios":"mandatory"},"<99.0":{"android":"mandatory"})", VersionAction::NONE},
        {R"("<99":{"android":"mandatory"},"<x.y":{"android":"mandatory"})", VersionAction::NONE},
        {R"("=@.0":{"android":"mandatory"},">0.10":{"android":"suggested"})", VersionAction::SUGGESTED_UPDATE},
        {R"("@":{"android":"mandatory"})", VersionAction::MANDATORY_UPDATE},
    };
    Launch();
    for (const auto& [rules, verdict] : cases) {
        Publish(rules);
        RelaunchNextDay();
        EXPECT_EQ(Profile::instance().versionUpdate().result, verdict) << rules;
    }
}

TEST_F(VersionUpdateTest, AMandatoryVerdictHoldsUntilAManifestCanBeRead)
{
    Publish(R"("@":{"android":"mandatory"})");
    Launch();
    replies[MANIFEST] = {200, "<html>"};
    RelaunchNextDay();
    EXPECT_FALSE(updates().ready());
    EXPECT_TRUE(updates().HandleMandatoryUpdate());

    replies.clear();
    Publish("");
    // The next attempt comes about 300 seconds after the failed one. At 299 the stored verdict
    // still holds, and two seconds later the empty manifest has lifted it.
    RunFor(299);
    EXPECT_TRUE(updates().HandleMandatoryUpdate());
    RunFor(2);
    EXPECT_FALSE(updates().HandleMandatoryUpdate());
}

TEST_F(VersionUpdateTest, TimesTakenWhileTheDeviceClockRanFastHoldNothingBack)
{
    Publish(R"("@":{"android":"suggested"})");
    const auto relaunchAfterClockRanFast = [this] {
        ProfileVersionUpdate& stored = Profile::instance().versionUpdate();
        // Taken at face value, these times would put off both the check and the message for 300
        // days.
        stored.checkTime = stored.messageShownTime = DateTime::Now().AddDays(300);
        Profile::Save();
        Relaunch();
    };
    Launch();
    relaunchAfterClockRanFast();
    EXPECT_TRUE(updates().HandleSuggestedUpdate());

    // The changed verdict can only be seen if the manifest is fetched again, so this covers
    // checkTime, as the suggestion above covers messageShownTime.
    Publish(R"("@":{"android":"mandatory"})");
    relaunchAfterClockRanFast();
    EXPECT_TRUE(updates().HandleMandatoryUpdate());
}

TEST_F(VersionUpdateTest, ASuggestionWaitsItsIntervalAndAnUpdateIsNoticedOnce)
{
    Publish(R"("@":{"android":"suggested"})");
    Launch();
    EXPECT_TRUE(updates().HandleSuggestedUpdate());
    // One day after the message is too soon and two days are enough.
    RelaunchNextDay();
    EXPECT_FALSE(updates().HandleSuggestedUpdate());
    RelaunchNextDay();
    EXPECT_TRUE(updates().HandleSuggestedUpdate());
    EXPECT_FALSE(updates().CompletedUpdate());

    Publish("");
    // An older stored version makes the next start look like the first one after an update.
    Profile::instance().versionUpdate().version = "0.9";
    Profile::Save();
    Relaunch();
    EXPECT_TRUE(updates().CompletedUpdate());
    // Until the celebration takes it, however often the game starts.
    RelaunchNextDay();
    EXPECT_TRUE(updates().CompletedUpdate());
    updates().UpdateCompleted();
    Profile::Save();
    RelaunchNextDay();
    EXPECT_FALSE(updates().CompletedUpdate());
}

using CountryTest = BackendTest;

TEST_F(CountryTest, OnlyARealAnswerOrTheLocaleIsKept)
{
    Http::setTransport(network);
    const auto find = [&](bool useLocale) {
        // A value that no lookup gives, so that an empty answer can be told from a callback that
        // never came.
        std::string answer = "no answer";
        root().AddChild("Finder").Add<UserCountryFinder>(useLocale).GetCountry(
            [&](const std::string& code) { answer = code; });
        // Long enough for the finder to stop waiting, as it must when the latency is 60 seconds.
        RunFor(4.2f);
        return answer;
    };
    network->setCountry("de\n");

    replies["/country_corv"] = {200, "<html>Log in to use this network</html>"};
    EXPECT_EQ(find(false), "");
    replies["/country_corv"] = {200, "br\r\n"};
    EXPECT_EQ(find(false), "br");
    // The answer br has been kept, and further down the locale's US is too, so each has to be
    // cleared before the network is asked again. The empty answer to the HTML page needed no
    // reset.
    UserCountryFinder::ResetCountry();
    replies.clear();
    network->setLatency(60);
    EXPECT_EQ(find(true), "US");

    UserCountryFinder::ResetCountry();
    network->setLatency(0);
    EXPECT_EQ(find(true), "DE");
    network->setOnline(false);
    EXPECT_EQ(find(true), "DE");
    // The four requests are the HTML page, br, the one that took too long and de. The locale would
    // have given US, so the DE found offline is the kept answer.
    EXPECT_EQ(network->log().size(), 4u);
}

TEST(DeepLinkTest, TheLaunchLinkAndLaterOnesAreEachAnnouncedOnce)
{
    // Declared before the engine, so the directory is removed only after the engine is gone.
    TempDir data;
    Engine engine({.dataDir = data.path(), .launchUrl = "rummage://gift"});
    Tracked listener;
    std::vector<std::string> links;
    // Subscribed before the manager's Init, which announces the launch link.
    DeepLinkManager::OnLinkReceived.Subscribe(listener, [&](const std::string& link) { links.push_back(link); });

    engine.scene().AddManager<DeepLinkManager>().Init();
    Application::OnLinkReceived.Raise("rummage://invite");
    // An empty link is not announced and does not replace the last url.
    Application::OnLinkReceived.Raise("");

    EXPECT_THAT(links, ElementsAre("rummage://gift", "rummage://invite"));
    EXPECT_EQ(DeepLinkManager::instance().url(), "rummage://invite");
}

} // namespace
} // namespace rummage
