// Steps of a player's play that whole-game tests share.
#pragma once

#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/Item.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Player.h"

#include <algorithm>

namespace rummage {

/// From the end of a won level, by taps, to the first frames back on the main screen.
inline void LeaveWonLevel(Driver& game)
{
    game.WaitFor("the way home", [&] {
        if (game.CanTap("ContinueButton"))
            game.Tap("ContinueButton");
        return game.top() != "game";
    });
}

/// From home, by taps, through a won level to the first frames back on the main screen.
inline void WinALevel(Driver& game)
{
    game.Home();
    game.Play();
    game.Win();
    LeaveWonLevel(game);
}

/// Picks up, by taps, every item of that type on the running level's board, uncovering those under others as a player
/// would; answers how many there were.
inline int PickUpAll(Driver& game, ItemType type)
{
    const auto onBoard
        = [type] { return static_cast<int>(std::ranges::count(Level::current()->board().items(), type, &Item::type)); };
    const int count = onBoard();
    Player(game).PickAll(type, count, [&] { return count - onBoard(); });
    game.Wait(1);
    return count;
}

/// By taps through what the home screen's chain shows first, such as other features' offers, until the window of
/// that name is on top.
inline void HomeTo(Driver& game, std::string_view window)
{
    game.Home([&] { return game.top() == window; });
    game.WaitFor(window, [&] { return game.top() == window; });
}

/// Waits until the control of that name can be tapped, and taps it.
inline void TapWhenThere(Driver& game, std::string_view name)
{
    game.WaitFor(name, [&] { return game.CanTap(name); });
    game.Tap(name);
}

} // namespace rummage
