/*
 * Runs starts of the game up to the first screen and checks what the player is asked, what is
 * reported and what a restart remembers. Each test builds its own Driver from options such as a
 * profile, a country, a link or remote values, and moves it on with calls such as WaitFor, Step or
 * Wait. Results are read from the driver or from the game's singletons, so a look at a singleton
 * tells about the game that the current Driver runs.
 */
#include "ads/AdvertisingManager.h"
#include "app/SplashEvents.h"
#include "config/Config.h"
#include "engine/Application.h"
#include "engine/values/Strings.h"
#include "game/Loader.h"
#include "home/HomePanel.h"
#include "platform/ads/TestAds.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "server/InProcessTransport.h"
#include "tests/driver/Driver.h"

#include <gmock/gmock.h>

#include <climits>

namespace rummage {
namespace {

using enum AdvertisingConsent;

AdvertisingConsent Consent()
{
    return AdvertisingManager::instance().consent();
}

/// The parameters of each event of that name since the last look.
std::vector<Json> Reported(Driver& game, std::string_view name)
{
    // TakeEvents hands over the events of every name, so those dropped here are gone for a later
    // call that asks for another name.
    std::vector<Json> found;
    const Json events = game.TakeEvents();
    for (const Json& event : events.items()) {
        if (event["name"].asString() == name)
            found.push_back(event["params"]);
    }
    return found;
}

void AcceptTerms(Driver& game)
{
    game.WaitFor("the terms", [&] { return game.CanTap("ButtonAccept"); });
    game.Tap("ButtonAccept");
}

void WaitForFirstScreen(Driver& game, std::string_view id)
{
    game.WaitFor(id, [&] { return game.State()["screen"].asString() == id; });
}

TEST(Startup, AFirstStartAsksByCountryAndTheNextAsksNothing)
{
    // With a null answer the country alone decides: accepting the terms leaves US granted and BR
    // denied. Offline, US gets the popup as well. The row "de\n" shows that lower case and a
    // trailing line break still lead to the question, as FR does.
    struct Case {
        const char* country;
        bool offline;
        const char* answer; ///< In the consent popup; null where only the terms are shown.
        AdvertisingConsent consent;
    };
    for (const Case& start :
        {Case{"US", false, nullptr, GRANTED}, {"BR", false, nullptr, DENIED}, {"FR", false, "AcceptButton", GRANTED},
            {"de\n", false, "DeclineButton", DENIED}, {"US", true, "DeclineButton", DENIED}}) {
        SCOPED_TRACE(testing::Message() << start.country << (start.offline ? " offline" : ""));
        Driver game({.country = start.country, .offline = start.offline});
        if (start.answer) {
            game.Until("targetedAdsConsent");
            // Neither the back key nor a tap near the corner may count as an answer. The popup
            // must still be there afterwards, or the tap on the answer below would fail.
            game.Back();
            game.TapAt({10, 10});
            EXPECT_FALSE(Profile::instance().player().termsAccepted) << "only an answer closes the question";
            game.Tap(start.answer);
        } else {
            AcceptTerms(game);
        }
        WaitForFirstScreen(game, "game");
        EXPECT_EQ(Consent(), start.consent);

        if (!start.offline) {
            EXPECT_EQ(TestAds::instance().isPersonalised(), start.consent == GRANTED);
        }

        // Nothing is tapped after the restart, so a question asked again would keep the first
        // screen from coming.
        game.Restart();
        WaitForFirstScreen(game, "game");
        EXPECT_EQ(Consent(), start.consent);
    }
}

TEST(Startup, TheMilestonesComeInOrderAndThePlayerIsReportedOnce)
{
    Driver game;
    Tracked owner;
    std::vector<std::string> milestones;
    SplashEvents::OnLoadingTimeCalculated.Subscribe(owner, [&] { milestones.push_back("time"); });
    SplashEvents::OnTermsAccepted.Subscribe(owner, [&] { milestones.push_back("terms"); });
    // The top screen is read while the event is raised, so "ended on splash" proves that loading
    // ends before the splash gives way.
    SplashEvents::OnLoadingEnded.Subscribe(owner, [&] { milestones.push_back("ended on " + game.top()); });
    AcceptTerms(game);
    WaitForFirstScreen(game, "game");

    EXPECT_THAT(milestones, testing::ElementsAre("time", "terms", "ended on splash"));
    const auto stats = Reported(game, "playerStats");
    // This must stop the test, because the lines below index the first element.
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0]["userInstallDate"].asString(), "2026-12-15");
    EXPECT_TRUE(stats[0]["targetedAds"].asBool());
    EXPECT_TRUE(stats[0]["isConnected"].asBool());
    EXPECT_TRUE(stats[0]["invitingFriend"].isNull());
}

TEST(Startup, TheConsentPlatformAsksOnceWhenAdsAreNear)
{
    Driver game({.profile = PlayerAtLevel(40), .country = "DE"});
    game.Until("preCMPPopup");
    game.Tap("AcceptButton");
    // The first tap agrees to preCMPPopup and this one declines what follows it. A refusal settles
    // the matter too: after the restart the main screen must come without a tap.
    game.Tap("DeclineButton");
    WaitForFirstScreen(game, "mainScreen");
    game.Restart();
    WaitForFirstScreen(game, "mainScreen");
}

TEST(Startup, ALinksEndingPointsTheMainScreenAtAFeature)
{
    // Case is not ignored throughout: "Renovate" is expected to arrive as "renovate", while
    // "Seasonal" must not arrive as "seasonal". A further path segment spoils an otherwise known
    // name.
    const std::pair<const char*, const char*> cases[] = {{"rummage://open/seasonal", "seasonal"},
        {"rummage://open/Seasonal", ""}, {"rummage://open/Renovate", "renovate"},
        {"rummage://open/seasonal_booster_sale", "seasonal_booster_sale"}, {"rummage://open/renovate/more", ""}};
    for (const auto& [link, feature] : cases) {
        Driver game({.profile = PlayerAtLevel(5), .link = link});
        WaitForFirstScreen(game, "mainScreen");
        EXPECT_EQ(HomePanel::instance().requests().Get<std::string>("show"), feature) << link;
    }
}

TEST(Startup, ProgressNeverFallsEvenOnASlowNetwork)
{
    Driver game({.profile = PlayerAtLevel(5)});
    game.network().setLatency(30);
    float progress = 0;
    game.WaitFor(
        "the loader",
        [&] {
            if (Loader::IsAlive()) {
                // std::exchange stores the current progress and returns that of the previous look,
                // so old is compared with new. The last value outlives the loader and is checked
                // after the wait.
                EXPECT_LE(std::exchange(progress, Loader::instance().progress()), Loader::instance().progress());
            }
            return !Loader::IsAlive();
        },
        3);
    EXPECT_GT(progress, 0.9f);
    WaitForFirstScreen(game, "mainScreen");
}

TEST(Startup, SenselessRemoteNumbersLeaveAWayHome)
{
    std::vector<std::string> parameters;
    {
        // This first game only lists the numeric settings. A key such as "game.revive.priceIt1"
        // becomes the remote name "config_game_revive_priceIt1".
        Driver game;
        game.Step(3);
        for (const auto& [key, value] : Config::instance().rawEntries()) {
            if (value.isNumber())
                parameters.push_back("config_" + Replace(key, ".", "_"));
        }
    }
    // With no names collected, the games below would get an empty set of remote values and pass
    // without testing anything.
    ASSERT_FALSE(parameters.empty());

    // One value has the wrong type and the other is a number far below any sensible range. Each is
    // given to all the collected settings at once.
    for (const Json& value : {Json("many"), Json(INT_MIN)}) {
        SCOPED_TRACE(value.Dump());
        Json remote = Json::Object();
        for (const std::string& name : parameters)
            remote.Set(name, value);
        Driver game({.profile = PlayerAtLevel(45), .remote = remote});
        EXPECT_NO_THROW(game.Home());
    }
}

TEST(Startup, TheBackKeyQuitsWhileLoading)
{
    Driver game;
    game.Step(3);
    EXPECT_FALSE(Application::isQuitting());
    game.Back();
    EXPECT_TRUE(Application::isQuitting());
}

TEST(Startup, OneSeedGivesOneRun)
{
    const auto run = [](uint64_t seed) {
        Driver game({.seed = seed});
        AcceptTerms(game);
        game.Wait(3);
        return game.State().Dump() + game.TakeEvents().Dump() + game.TakeRequests().Dump() + game.Tree().Dump();
    };
    const std::string first = run(7);
    EXPECT_EQ(run(7), first);
    // Without a differing seed, the equality above would also hold for a game that ignores its
    // seed.
    EXPECT_NE(run(8), first);
}

} // namespace
} // namespace rummage
