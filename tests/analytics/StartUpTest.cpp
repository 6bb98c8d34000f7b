/*
 * Checks how the outside services start: which conditions hold each one back, and what becomes of
 * answers that come early or broken. A test sets terms, segment, country or network, starts a
 * service, and steps the frames by hand where the work is spread over them. It then reads the
 * journal lines that the fixture collects, through Calls, Events and Warnings, or asks the service
 * for its state. A condition has to be in place before the step or call that reads it. The last
 * test checks the journal's own files.
 */
#include "analytics/attribution/AppsFlyerInitializer.h"
#include "analytics/services/BrazeServicesInitializer.h"
#include "analytics/services/FirebaseAuthController.h"
#include "analytics/services/FirebaseInitGate.h"
#include "engine/io/Files.h"
#include "engine/values/Strings.h"
#include "platform/Device.h"
#include "platform/analytics/AttributionService.h"
#include "profile/core/ProfileSegmentation.h"
#include "tests/analytics/ServicesTest.h"

namespace rummage {
namespace {

using testing::ElementsAre;
using StartUpTest = ServicesTest;

TEST_F(StartUpTest, EngineAnalyticsWaitsForCountryAndTermsAndMayFilter)
{
    // "uk" in small letters is filtered as "ES" is, while an empty country still counts as found
    // and starts collection. With the filter off, "ES" starts too.
    const struct {
        const char* country;
        bool filter;
        size_t starts;
    } cases[] = {{"FR", true, 1}, {"ES", true, 0}, {"uk", true, 0}, {"", true, 1}, {"ES", false, 1}};
    for (const auto& [country, filter, starts] : cases) {
        SCOPED_TRACE(country);
        Relaunch();
        // The fixture keeps lines for the whole test, so without this the count below would
        // include the starts of earlier cases.
        lines.clear();
        auto& gate = scene().AddManager<EngineAnalytics>(filter);
        profile().player().termsAccepted = true;
        Step();
        EXPECT_FALSE(EngineAnalytics::IsInitialized());

        // Terms are taken back before the country arrives, so that each condition is seen to be
        // too little alone.
        profile().player().termsAccepted = false;
        gate.OnCountryFound(country);
        Step();
        EXPECT_FALSE(EngineAnalytics::IsInitialized());

        profile().player().termsAccepted = true;
        Step(2);
        // A filtered country is initialized as well: the gate has made its decision, and only the
        // journal shows whether collection began.
        EXPECT_TRUE(EngineAnalytics::IsInitialized());
        EXPECT_EQ(Calls("StartDataCollection").size(), starts);
    }
}

TEST_F(StartUpTest, MessagingIsDecidedOnceBySourceAndTerms)
{
    using enum SourceSegment;
    const struct {
        SourceSegment source;
        bool terms;
        bool active;
    } cases[] = {{ORG, true, true}, {PAY, true, true}, {ROI, true, true}, {NET, true, false}, {ORG, false, false}};
    for (const auto& [source, terms, active] : cases) {
        Relaunch();
        profile().segmentation().sourceSegment = source;
        profile().player().termsAccepted = terms;
        scene().AddManager<BrazeServicesInitializer>();
        EXPECT_TRUE(BrazeServicesInitializer::TryInit());

        // Both inputs now point to the opposite answer. A case that was active gets NET, and one
        // that was not gets ORG with terms accepted, so a second decision would show as a changed
        // state.
        profile().segmentation().sourceSegment = active ? NET : ORG;
        profile().player().termsAccepted = true;
        EXPECT_FALSE(BrazeServicesInitializer::TryInit());
        EXPECT_EQ(BrazeServicesInitializer::active(), active) << EnumName(source);
        // Lines of earlier cases are still in the list, so only the last one belongs to this case.
        // Being inactive is also passed on, as false.
        EXPECT_EQ(Calls("SetEnabled").back()["enabled"], active);
    }
}

TEST_F(StartUpTest, OneDependencyCheckAnswersEveryCallerAndSignInBringsTheId)
{
    int answers = 0;
    const Callback<> count{owner, [&] { ++answers; }};
    FirebaseInitGate::EnsureReady(count);
    FirebaseInitGate::EnsureReady(count);
    FirebaseAuthController::SignIn();
    // No caller is answered from within its own call, and sign-in asked for this early has no id
    // yet.
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(FirebaseAuthController::userId(), "");

    Step(2);
    // This caller comes after the check has finished and is answered without another step, which
    // makes 2 + 1 = 3 answers from one check.
    FirebaseInitGate::EnsureReady(count);

    EXPECT_EQ(answers, 3);
    EXPECT_EQ(Calls("CheckAndFixDependencies").size(), 1u);
    EXPECT_NE(FirebaseAuthController::userId(), "");
}

TEST_F(StartUpTest, AttributionThatCameBeforeTheHubIsKeptAndReported)
{
    Files::Write(AttributionService::ANSWERS_FILE, R"({"deepLink": {"deep_link_value": "seasonal"}, "conversionData":
        {"is_fb": "True", "media_source": "feed", "af_status": "Non-organic", "click_time": "", "cost_cents_USD": "250.5"}})");
    scene().AddManager<AppsFlyerInitializer>();
    Step(2);
    // Two frames with the manager in the scene bring no data: nothing is fetched until TryInit.
    EXPECT_EQ(AppsFlyerInitializer::conversionData(), "");

    EXPECT_TRUE(AppsFlyerInitializer::TryInit());
    EXPECT_FALSE(AppsFlyerInitializer::TryInit());
    Step(2);
    // The hub starts only after the answers have had their frames, so they must have been held for
    // it.
    StartAnalytics();

    EXPECT_EQ(AppsFlyerInitializer::attributionData(), "seasonal");
    Json event = Events("appsFlyerAttribution").at(0);
    // The version is taken out, and its presence checked, so that the rest can be compared as
    // exact text, order included.
    EXPECT_TRUE(event.Remove("clientVersion"));
    // The text "True" becomes a boolean and the facebook channel, the status is put in capitals,
    // 250.5 cents become 2.505, and the empty click time leaves no member.
    EXPECT_EQ(event.Dump(),
        R"({"acquisitionChannel":"facebook","afAttrStatus":"NON-ORGANIC","afAttrMediaSource":"feed",)"
        R"("afAttrIsFacebook":true,"afAttrCostValue":2.505,"afAttrCostCurrency":"USD"})");
}

TEST_F(StartUpTest, AttributionTroubleBecomesWarnings)
{
    Device::current().isInternetReachable = false;
    scene().AddManager<AppsFlyerInitializer>();
    AppsFlyerInitializer::TryInit();
    Step(2);
    StartAnalytics();
    // These come with the hub running, whereas the network failure came before it. The warnings
    // must keep that order.
    for (const char* data : {"", "{", "null", R"({"cost_cents_USD": "2,5"})"})
        AttributionService::current().OnConversionDataSuccess.Raise(data);

    EXPECT_THAT(Warnings(),
        ElementsAre("AppsFlyerAttributionFailed: No network connection", "AppsFlyerAttributionInvalid: Data is null",
            "AppsFlyerAttributionInvalid: parsing failed",
            "AppsFlyerAttributionInvalid: Failed to report: the cost is not a number"));
    // A cost that cannot be read, such as "2,5" with a comma, holds back the whole event and not
    // just the cost.
    EXPECT_TRUE(Events("appsFlyerAttribution").empty());
}

TEST_F(StartUpTest, InviteLinksNeedTheNetwork)
{
    auto& attribution = scene().AddManager<AppsFlyerInitializer>();
    std::vector<std::string> links;
    AppsFlyerInitializer::OnInviteLinkGenerated.Subscribe(
        owner, [&](bool success, const std::string& text) { links.push_back(success ? text : "failed"); });
    for (const bool isOnline : {true, false}) {
        Device::current().isInternetReachable = isOnline;
        attribution.GenerateAppsFlyerLink(Json::Object({{"deep_link_sub1", "a&b"}}));
        Step(2);
    }
    // The "&" in the value is escaped as %26, so it cannot split the query. Offline the callback
    // still comes, with success false.
    EXPECT_THAT(links, ElementsAre(testing::EndsWith("?deep_link_sub1=a%26b&link=invite-a%26b"), "failed"));
}

TEST_F(StartUpTest, AJournalIsBoundedAndKeepsItsNewestLines)
{
    const StandIn service("services/test.jsonl");
    const std::string filler(StandIn::MAX_JOURNAL_BYTES / 4, 'x');
    // Each line holds a quarter of the limit and a little more, so 20 of them come to over five
    // times the limit. Staying below three times means that old lines were dropped.
    for (int i = 0; i < 20; ++i)
        service.Write("Call", Json::Object({{"number", i}, {"filler", filler}}));

    uintmax_t bytes = 0;
    // The whole folder is summed, so any further file the journal leaves there counts too.
    for (const auto& file : std::filesystem::directory_iterator(dataDir() / "services"))
        bytes += file.file_size();
    EXPECT_LT(bytes, 3 * StandIn::MAX_JOURNAL_BYTES);
    EXPECT_EQ(Json::Parse(SplitTrimmed(*Files::Read("services/test.jsonl"), '\n').back())["number"], 19);
}

} // namespace
} // namespace rummage
