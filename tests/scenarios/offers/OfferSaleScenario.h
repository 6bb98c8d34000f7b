// What the scenarios of the offer sales share.
#pragma once

#include "platform/store/TestStore.h"
#include "tests/scenarios/storesales/SaleScenario.h"

#include <functional>
#include <string>

namespace rummage {

/// Waits for the generic reward overlay, and taps it until it has gone; `eachFrame` looks on after each tap.
inline void ClaimRewardOverlay(Driver& game, const std::function<void()>& eachFrame = {})
{
    game.WaitFor("the reward overlay", [&] { return game.CanTap("RewardOverlayGeneric/Background"); });
    game.Wait(1.5f);
    while (game.IsVisible("RewardOverlayGeneric")) {
        game.Tap("RewardOverlayGeneric/Background");
        if (!eachFrame) {
            game.Wait(1);
            continue;
        }
        for (int frame = 0; frame < 60; ++frame) {
            game.Step();
            eachFrame();
        }
    }
}

/// Buys the step behind `button` of the open popup with the payment deferred, and checks that the step is taken, and
/// its `coins` paid, once at the next start and not again at the one after. `steps` reads the steps taken.
inline void ExpectDeferredStepCreditedAtNextStart(
    Driver& game, const std::string& button, const std::function<int()>& steps, int coins)
{
    const int before = steps();
    TestStore::faults().defer = true;
    TapAndSettle(game, button);
    TapAndSettle(game, "TestStoreSheet/BuyButton");
    EXPECT_EQ(steps(), before) << "not before the payment clears";

    const int wallet = Coins();
    game.Restart();
    game.Home();
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(Coins(), wallet + coins);
    game.Restart();
    game.Home();
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(Coins(), wallet + coins);
}

} // namespace rummage
