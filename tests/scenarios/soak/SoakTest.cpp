// Random play over two months of a careless player's life, with every feature running. A logged error fails these by
// itself.
#include "engine/scene/Scene.h"
#include "game/EveryFeature.h"
#include "server/InProcessTransport.h"
#include "tests/driver/EndedEvents.h"
#include "tests/scenarios/soak/Rounds.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

constexpr double DAY = 24 * 3600;

/// The save entries that hold only balances and counts, and the balances of entries that also hold sentinels.
constexpr const char* BALANCE_ENTRIES[] = {"player", "lives", "chests", "pinataParty", "pictureEvent",
    "decorationExpansionEvent", "coloringPage", "communityCollection", "holidayChallenge", "weeklyChallenge",
    "pearlChallengeRedesign", "starRise", "juiceBar", "seasonPass", "warmUpChallenge", "cardsShuffle"};
constexpr std::pair<const char*, const char*> BALANCES[]
    = {{"collection", "currency"}, {"starTournament", "starsCollected"}, {"winStreak", "currencyCollected"},
        {"teams", "claimedKeysInChat"}, {"levelPass", "levelsCompleted"}};

void ExpectNothingNegative(const Json& value, const std::string& path)
{
    if (value.isNumber()) {
        EXPECT_GE(value.asDouble(), 0) << path;
    }
    for (const auto& [key, member] : value.members())
        ExpectNothingNegative(member, path + "." + key);
    for (size_t i = 0; i < value.size() && value.isArray(); ++i)
        ExpectNothingNegative(value[i], fmt::format("{}[{}]", path, i));
}

void ExpectNoNegativeBalance(const Json& profile)
{
    for (const char* entry : BALANCE_ENTRIES)
        ExpectNothingNegative(profile[entry], entry);
    for (const auto& [entry, field] : BALANCES)
        ExpectNothingNegative(profile[entry][field], fmt::format("{}.{}", entry, field));
}

class Soak : public SeededTest {
protected:
    static constexpr int INPUTS_PER_SITTING = 50;
    static constexpr int DAYS = 61;
    /// What pools and windows that are kept once shown may add to a fresh start, with every feature on.
    static constexpr int KEPT_OBJECTS = 9000;
    /// Long enough, beyond two answers of the server, for a window to notice that its event has ended and to leave.
    static constexpr float SECONDS_TO_NOTICE = 8;

    /// New, mid-game and late players take turns.
    DriverOptions Options()
    {
        DriverOptions options;
        options.seed = seed();
        options.now = options.now.AddHours(random.Next(7 * 24));
        options.language = OneIn(4) ? "Spanish" : "English";
        options.config = EveryFeatureOn();
        if (seed() % 3 > 0) {
            options.profile = PlayerAtLevel(seed() % 3 == 1 ? random.Range(8, 60) : random.Range(200, 330));
            options.profile.Edit("player").Set("coins", random.Next(5000));
        }
        return options;
    }

    /// With the server's clock, windows notice that an event has ended.
    void ExpectNoWindowOnAnEndedEvent(Driver& game)
    {
        if (!isOnline)
            return;
        game.Wait(SECONDS_TO_NOTICE + 2 * latency);
        EXPECT_THAT(CountdownsOnEndedEvents(game), testing::IsEmpty());
    }

    void Disturb(Driver& game)
    {
        if (OneIn(4))
            game.SetOnline(isOnline = !OneIn(3));
        if (OneIn(4))
            game.network().setLatency(latency = OneIn(2) ? 0 : random.Range(0.f, 12.f));
        if (OneIn(12))
            game.OpenLink(OneIn(2) ? "rummage://gift/coins" : "rummage://gift/lives");
        // Payments that stay pending, and adverts that will not load or show.
        for (const char* fault : {"store.defer", "ads.load", "ads.show"}) {
            if (OneIn(6))
                game.SetFault(fault, OneIn(2) ? "on" : "off");
        }
        // Every other run is one long session, in which a leak has time to show.
        if (seed() % 2 == 0 && OneIn(5))
            game.Restart();
    }

    /// With whatever is open left open.
    void PassTime(Driver& game, double seconds)
    {
        const bool isInBackground = !OneIn(3);
        if (isInBackground)
            game.Pause();
        game.Skip(seconds);
        if (isInBackground)
            game.Resume();
    }

    /// Random taps seldom win, and much of the game only follows a win. The level is left to the next random taps.
    static void TryToWin(Driver& game)
    {
        game.Home();
        Attempt([&] {
            game.Play();
            game.Win();
        });
    }

    bool isOnline = true;
    /// Seconds that the server takes to answer.
    float latency = 0;
};

TEST_P(Soak, RandomPlayNeverGoesWrong)
{
    const int sittings = IsLongSoak() ? 60 : 8;
    Driver game(Options());
    for (int sitting = 0; sitting < sittings; ++sitting) {
        SCOPED_TRACE(fmt::format("sitting {}", sitting));
        if (OneIn(10))
            TryToWin(game);
        else if (OneIn(4))
            game.Home();
        game.Monkey(INPUTS_PER_SITTING);
        ExpectNoNegativeBalance(game.SavedProfile());
        PassTime(game, sitting % 2 == 0 ? random.Next(3600) : 2 * DAYS * DAY / sittings);
        ExpectNoWindowOnAnEndedEvent(game);
        Disturb(game);
        game.network().ClearLog();
    }

    game.Home();
    const int objectsAfterPlay = Scene::instance().objectCount();
    game.Restart();
    game.Home();
    EXPECT_LE(objectsAfterPlay, Scene::instance().objectCount() + KEPT_OBJECTS);
}

INSTANTIATE_TEST_SUITE_P(, Soak, Seeds(3, 100));

TEST(Leaks, TheSameRoundAgainLeavesNoMoreObjects)
{
    Driver game({.profile = PlayerAtLevel(45), .config = EveryFeatureOn()});
    std::vector<int> counts;
    for (int round = 0; round < (IsLongSoak() ? 24 : 6); ++round) {
        for (const char* button : {"ShopButton", "SettingsButton"}) {
            game.Home();
            game.Tap(button);
            game.Wait(1);
        }
        game.Home();
        game.Play();
        game.FillTray();
        game.Home();
        game.Skip(3600);
        game.Home();
        counts.push_back(Scene::instance().objectCount());
    }
    // Pools fill during the first half.
    EXPECT_LE(counts.back(), *std::max_element(counts.begin(), counts.begin() + counts.size() / 2));
}

} // namespace
} // namespace rummage
