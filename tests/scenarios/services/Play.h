// What the tests of the services share of a player's play.
#pragma once

#include "tests/driver/Driver.h"

namespace rummage {

/// From home, by taps, through a won level to the first frames back on the main screen.
inline void WinALevel(Driver& game)
{
    game.Home();
    game.Play();
    game.Win();
    game.WaitFor("the way home", [&] {
        if (game.CanTap("ContinueButton"))
            game.Tap("ContinueButton");
        return game.top() != "game";
    });
}

} // namespace rummage
