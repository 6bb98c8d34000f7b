// A game on the idle home screen with one challenge switched on, unlocked by the next win, and nothing else asking for
// the player's attention.
#pragma once

#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {

class ChallengesTest : public testing::Test {
protected:
    /// The Saturday of the first pearl event and of the dated weekly challenge "seaStars".
    static inline const DateTime SATURDAY{2026, 12, 19, 12};

    void Launch(DateTime now, const Json& config)
    {
        DriverOptions options{.profile = PlayerAtLevel(7), .now = now};
        options.config = Json::Object({{"tutorials.inGameEnabled", false}, {"dailyBonus.enabled", false},
            {"flashSale.enabled", false}, {"removeAdsSale.enabled", false}, {"endlessSale.enabled", false},
            {"customEndlessSale.enabled", false}, {"starTournament.enabled", false}, {"winStreak.enabled", false}});
        options.config.SetAll(config);
        m_game.emplace(std::move(options));
        game().Home();
        game().Wait(1);
        game().Home();
    }

    Driver& game() { return *m_game; }
    static int coins() { return Profile::instance().player().coins; }

    void TapWhenThere(std::string_view name)
    {
        game().WaitFor(name, [&] { return game().CanTap(name); });
        game().Tap(name);
    }

    /// From home to the first frames back there.
    void WinALevel()
    {
        game().Play();
        game().Win();
        game().WaitFor("the way home", [&] {
            if (game().CanTap("ContinueButton"))
                game().Tap("ContinueButton");
            return game().top() != "game";
        });
    }

    void WaitForPopup(std::string_view popup)
    {
        game().WaitFor(popup, [&] {
            if (game().top() == "game" && game().CanTap("ContinueButton"))
                game().Tap("ContinueButton");
            return game().top() == popup;
        });
    }

private:
    std::optional<Driver> m_game;
};

} // namespace rummage
