// What the scenarios of the store's sales share.
#pragma once

#include "backend/OnlineTimeManager.h"
#include "base/Clock.h"
#include "engine/scene/Coroutine.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {

inline constexpr double HOUR = 3600;

inline int Coins()
{
    return Profile::instance().player().coins.value();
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

/// Moves the clocks on to that moment, and gives the managers the time to notice.
inline void SkipTo(Driver& game, DateTime moment)
{
    game.Skip((moment - Clock::utcNow()).totalSeconds());
    game.Wait(6);
}

/// Sets the device's clock back, as a player may, while the server's time goes on.
inline void SetDeviceClockBack(Driver& game, double seconds)
{
    OnlineTimeManager& clock = OnlineTimeManager::instance();
    clock.setOffset(clock.offset() + TimeSpan::FromSeconds(seconds));
    game.Skip(-seconds);
}

/// Loses or regains the server's clock, and gives the managers the frames to notice.
inline void SetClockKnown(Driver& game, bool isKnown)
{
    OnlineTimeManager::instance().cheatForceOffline = !isKnown;
    game.Step(2);
}

inline void TapWhenThere(Driver& game, const std::string& name)
{
    game.WaitFor(
        name, [&] { return game.CanTap(name); }, 10);
    game.Wait(0.6f);
    game.Tap(name);
}

/// Taps that buy button, and pays.
inline void Buy(Driver& game, const std::string& button)
{
    TapWhenThere(game, button);
    TapWhenThere(game, "TestStoreSheet/BuyButton");
    game.Wait(2);
}

inline void BuyAndCloseThanks(Driver& game, const std::string& button)
{
    Buy(game, button);
    game.Until("purchaseFeedback");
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

/// A one-time segmented sale of 1500 coins and 2 magnets for two hours, shown everywhere, with `changes`.
inline Json SegmentedSaleWith(const std::string& id, const Json& changes = {})
{
    Json data = Json::Parse(R"({"productId": "segmentedSale3", "uiSet": "default", "endTime": "20270101",
        "timeLimit": 120, "isOneTimeSale": true, "showOnMap": true, "showOnStore": true, "showOnLossGamePopup": true,
        "showTimerOnBtn": true, "rewards": [{"type": "coin", "amount": 1500}, {"type": "magnet", "amount": 2}]})");
    return Json::Object({{"data", data.Set("id", id).SetAll(changes)}});
}

/// The remote parameters that hand the player those segmented sales.
inline Json RemoteSegmentedSales(const Json& sales)
{
    return Json::Object({{"segmentedSales", Json::Object({{"segmentedSales", sales}}).Dump()}});
}

/// The parameters of the last "transaction" reported.
inline Json LastTransaction(Driver& game)
{
    Json last;
    const Json events = game.TakeEvents();
    for (const Json& event : events.items()) {
        if (event["name"] == "transaction")
            last = event["params"];
    }
    return last;
}

} // namespace rummage
