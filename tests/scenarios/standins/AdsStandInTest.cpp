#include "tests/scenarios/standins/StandInsTest.h"

namespace rummage {
namespace {

/// The names of the calls, in order.
std::vector<std::string> Names(const Json& calls)
{
    std::vector<std::string> names;
    for (const Json& call : calls.items())
        names.push_back(call["call"].asString());
    return names;
}

TEST(AdsStandIn, ListsTheConsentAndDataProtectionBeforeTheStartAndThePlacementsAfterIt)
{
    // The country decides which data protection call is expected: CCPA for the US, GDPR for
    // Germany.
    for (const auto& [country, protection] :
        {std::pair{"US", "SetCCPADataProtection"}, std::pair{"DE", "SetGDPRDataProtection"}}) {
        Driver game({.profile = PlayerAtLevel(5), .country = country});
        game.Home();
        // The first start, which the consent form would otherwise hold back, comes before the country is known.
        Command(game, "ads");
        game.Restart();
        game.Home();
        const Json calls = Command(game, "ads")["calls"];
        const std::vector<std::string> names = Names(calls);
        EXPECT_EQ(names.at(0), "UpdateConsentInfo") << "the consent platform is asked first";
        // A name that is not found gives the end of the list, so a missing protection or start
        // call fails the order checks too. A missing placement would pass them, and is caught by
        // the count of three.
        const auto consent = std::ranges::find(names, protection);
        const auto start = std::ranges::find(names, "StartMediation");
        const auto placement = std::ranges::find(names, "CreateAd");
        ASSERT_LT(consent, start) << country << ": " << calls.Dump();
        ASSERT_LT(start, placement) << country;
        // Names keeps the order of the calls, so a position in one list is valid in the other.
        EXPECT_EQ(calls[start - names.begin()]["mediation"], "APP_LOVIN");
        EXPECT_EQ(std::ranges::count(names, "CreateAd"), 3);
        EXPECT_EQ(Command(game, "ads")["calls"], Json::Array()) << "each call is listed once";
    }
}

TEST(AdsStandIn, AFailedStartMakesNoPlacementUntilTheFaultIsSwitchedOff)
{
    // The fault is given with the options, so it already holds during the first start.
    Driver game({.profile = PlayerAtLevel(5), .faults = {{"ads.start", "on"}}});
    game.Home();
    std::vector<std::string> names = Names(Command(game, "ads")["calls"]);
    EXPECT_EQ(std::ranges::count(names, "StartMediation"), 1);
    EXPECT_EQ(std::ranges::count(names, "CreateAd"), 0);

    Command(game, "fault ads.start off");
    // Leaves time for another try at starting. The failed one was listed above, so a count of 1
    // means a new start.
    game.Wait(15);
    names = Names(Command(game, "ads")["calls"]);
    EXPECT_EQ(std::ranges::count(names, "StartMediation"), 1);
    EXPECT_EQ(std::ranges::count(names, "CreateAd"), 3);

    // Neither restart is followed by a read, so the consent calls of both must still be listed.
    for (int run = 0; run < 2; ++run) {
        game.Restart();
        game.Home();
    }
    names = Names(Command(game, "ads")["calls"]);
    EXPECT_EQ(std::ranges::count(names, "UpdateConsentInfo"), 2) << "a restart keeps the calls not yet listed";
}

} // namespace
} // namespace rummage
