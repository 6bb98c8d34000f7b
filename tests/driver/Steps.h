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

/// Picks up, by taps, every item of that type on the running level's board. A tap may land on a toy lying over one,
/// so each is tried again, a few dozen taps at most.
inline void PickUpAll(Driver& game, ItemType type)
{
    for (int tries = 0; tries < 40; ++tries) {
        const auto items = Level::current()->board().items();
        const auto found = std::ranges::find(items, type, &Item::type);
        if (found == items.end())
            break;
        Player(game).Pick(**found);
        game.Wait(0.8f);
    }
    game.Wait(1);
}

/// Waits until the control of that name can be tapped, and taps it.
inline void TapWhenThere(Driver& game, std::string_view name)
{
    game.WaitFor(name, [&] { return game.CanTap(name); });
    game.Tap(name);
}

} // namespace rummage
