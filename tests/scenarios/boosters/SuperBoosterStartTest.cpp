#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

int OpenPopups(const Driver& game)
{
    return static_cast<int>(game.State()["popups"].size());
}

// A tournament's play button asks the home screen for the pre-game popup, and the super booster's first showing
// opens that popup itself; closing it once must leave the player at home.
TEST(SuperBoosterStart, ThePreGamePopupThatItOpensIsTheOnlyOne)
{
    Driver game({.profile = PlayerAtLevel(28)});
    game.Until("starTournamentStarted");
    game.Tap("ButtonPlay");
    game.WaitFor("the tournament", [&] { return game.State()["screen"].asString() == "starTournamentScreen"; });
    game.Wait(3);
    game.TapAt({270, 600});
    game.WaitFor("the tournament's list", [&] { return game.CanTap("PlayButton"); });
    game.Tap("PlayButton");

    game.Until("superBoosterStartPopup");
    game.Tap("PlayButton");
    game.Until("preGame");
    game.Wait(2);
    game.TapAt({270, 600});
    game.Wait(1.5f);
    game.Back();

    game.WaitFor("the pre-game popup to close", [&] { return OpenPopups(game) == 0; });
    game.Wait(3);
    EXPECT_EQ(OpenPopups(game), 0) << game.State()["popups"].Dump();
    EXPECT_EQ(game.State()["screen"].asString(), "mainScreen");
}

} // namespace
} // namespace rummage
