// The daily bonus switched on at level 20, with the ways to its popup and its tile at the top of the shop.
#pragma once

#include "features/events/challenges/dailybonus/DailyBonusManager.h"
#include "profile/events/ProfileDailyBonus.h"
#include "tests/scenarios/challenges/ChallengeTest.h"

namespace rummage {

class DailyBonusScenario : public ChallengeTest {
protected:
    static constexpr std::string_view TILE_CLAIM = "DailyBonusBundle/ClaimButton";

    static ProfileDailyBonus& saved() { return Profile::instance().dailyBonus(); }
    static DailyBonusManager& bonus() { return DailyBonusManager::instance(); }

    /// Starts where the popup opens by itself, and closes it unclaimed.
    void LaunchAndCloseThePopup(bool weekdayBased = false, DateTime now = DateTime(2026, 12, 15, 12))
    {
        // The midweek and weekend coin sales would take the last of the five places on the sales' side, after which
        // the button waits.
        Launch(20,
            Json::Object({{"dailyBonus.enabled", true}, {"dailyBonus.weekdayBased", weekdayBased},
                {"generalStoreSale.midweekEnabled", false}, {"generalStoreSale.weekendEnabled", false}}),
            now);
        game().WaitFor("the daily bonus", [&] { return game().top() == "dailyBonus"; });
        TapWhenThere("CloseButton");
        game().Home();
    }

    void OpenTheShop()
    {
        game().Tap("NavBar/ShopButton");
        game().WaitFor("the tile", [&] { return game().CanTap(TILE_CLAIM) || game().IsVisible("NextBonusBg"); });
        game().Wait(1); // the page is still sliding in: a tap now can miss the tile
    }

    /// Opens the popup from its home button, and waits until `day` ("Day3") takes a tap.
    void OpenThePopupAt(const std::string& day)
    {
        game().Tap("DailyBonusButton");
        game().Until("dailyBonus");
        game().WaitFor(day, [&] { return game().CanTap(day); });
    }

    /// Taps the chest or gift box that `overlay` names until it has paid, which changes the coins.
    void TakeTheOverlay(std::string_view overlay)
    {
        const int coins = player().coins;
        game().WaitFor(overlay, [&] { return game().IsVisible(overlay); });
        game().WaitFor("the claim", [&] {
            game().TapAt({270, 585});
            return player().coins != coins;
        });
    }
};

} // namespace rummage
