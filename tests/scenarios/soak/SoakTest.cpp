// Random play over two months of a careless player's life. A logged error fails these by itself.
#include "engine/scene/Scene.h"
#include "server/InProcessTransport.h"
#include "tests/driver/EveryFeature.h"
#include "tests/scenarios/soak/Rounds.h"

namespace rummage {
namespace {

constexpr double DAY = 24 * 3600;

void ExpectNothingNegative(const Json& value, const std::string& path)
{
    if (value.isNumber()) {
        EXPECT_GE(value.asDouble(), 0) << path;
    }
    for (const auto& [key, member] : value.members())
        ExpectNothingNegative(member, path + "." + key);
}

class Soak : public SeededTest {
protected:
    static constexpr int INPUTS_PER_SITTING = 50;
    static constexpr int DAYS = 61;
    /// What pools and windows that are kept once shown may add to a fresh start.
    static constexpr int KEPT_OBJECTS = 6000;

    /// New, mid-game and late players take turns.
    DriverOptions Options()
    {
        DriverOptions options;
        options.seed = seed();
        options.now = options.now.AddHours(random.Next(7 * 24));
        options.language = OneIn(4) ? "Spanish" : "English";
        if (seed() % 3 > 0) {
            options.profile = PlayerAtLevel(seed() % 3 == 1 ? random.Range(8, 60) : random.Range(200, 330));
            options.profile.Edit("player").Set("coins", random.Next(5000));
        }
        return options;
    }

    void Disturb(Driver& game)
    {
        if (OneIn(4))
            game.SetOnline(!OneIn(3));
        if (OneIn(4))
            game.network().setLatency(OneIn(2) ? 0 : random.Range(0.f, 12.f));
        if (OneIn(12))
            game.OpenLink(OneIn(2) ? "rummage://gift/coins" : "rummage://gift/lives");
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
};

TEST_P(Soak, RandomPlayNeverGoesWrong)
{
    const int sittings = IsLongSoak() ? 40 : 8;
    Driver game(Options());
    for (int sitting = 0; sitting < sittings; ++sitting) {
        SCOPED_TRACE(fmt::format("sitting {}", sitting));
        if (OneIn(10))
            TryToWin(game);
        else if (OneIn(4))
            game.Home();
        game.Monkey(INPUTS_PER_SITTING);
        for (const char* entry : {"player", "lives", "chests"})
            ExpectNothingNegative(game.SavedProfile()[entry], entry);
        PassTime(game, sitting % 2 == 0 ? random.Next(3600) : 2 * DAYS * DAY / sittings);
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
    Driver game({.profile = PlayerAtLevel(45)});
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
