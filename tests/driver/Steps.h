// Steps of a player's play that whole-game tests share.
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

/// Waits until the control of that name can be tapped, and taps it.
inline void TapWhenThere(Driver& game, std::string_view name)
{
    game.WaitFor(name, [&] { return game.CanTap(name); });
    game.Tap(name);
}

} // namespace rummage
