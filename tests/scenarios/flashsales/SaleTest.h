// What the scenarios of the flash and segmented sales share.
#pragma once

#include "engine/scene/Coroutine.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {

inline constexpr double HOUR = 3600;

inline int Coins()
{
    return Profile::instance().player().coins;
}

inline int Magnets()
{
    return Profile::instance().player().magnets;
}

inline void TapAndSettle(Driver& game, std::string_view name)
{
    game.Tap(name);
    game.Wait(1);
}

/// Taps that buy button, pays, and closes the thanks.
inline void Buy(Driver& game, std::string_view button)
{
    TapAndSettle(game, button);
    game.Tap("TestStoreSheet/BuyButton");
    game.Until("purchaseFeedback");
    game.Wait(1);
    game.Back();
    game.Wait(1);
}

/// Wins a level and goes home, closing whatever comes before that overlay; false when it does not open.
inline bool OpensAfterAWin(Driver& game, const std::string& overlay)
{
    game.Play();
    game.Win();
    bool opened = false;
    Tracked watch;
    Coroutines::Start(watch, [](Driver& driver, std::string name, bool& seen) -> Coroutine {
        while (!(seen = driver.IsVisible(name)))
            co_await NextFrame();
    }(game, overlay, opened));
    game.Home();
    return opened;
}

} // namespace rummage
