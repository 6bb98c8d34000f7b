// A game in the races' week, with nothing else asking for the player's attention.
#pragma once

#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {

class RaceTest : public testing::Test {
protected:
    static constexpr double HOUR = 3600;
    /// An hour into the no-loss race's weekend, and into a first-try slot.
    static inline const DateTime FRIDAY{2026, 12, 18, 9};

    /// The player is left on the idle home screen of a phone of that size in pixels, in that language.
    void Launch(DateTime now, int level, const Json& config, glm::ivec2 size = DriverOptions{}.size,
        const std::string& language = DriverOptions{}.language)
    {
        m_game.reset(); // Making the profile runs an engine of its own.
        DriverOptions options{.profile = PlayerAtLevel(level), .now = now, .size = size, .language = language};
        options.config = Json::Object({{"tutorials.inGameEnabled", false}, {"dailyBonus.enabled", false},
            {"starTournament.enabled", false}, {"winStreak.enabled", false}});
        options.config.SetAll(config);
        m_game.emplace(std::move(options));
        game().Home();
    }

    Driver& game() { return *m_game; }
    static int coins() { return Profile::instance().player().coins; }

    void TapWhenThere(std::string_view name)
    {
        game().WaitFor(name, [&] { return game().CanTap(name); });
        game().Tap(name);
    }

    /// From home to the first frames after the level, wherever they are.
    void WinALevel()
    {
        game().Play();
        game().Win();
        game().WaitFor("the way on", [&] {
            if (game().CanTap("ContinueButton"))
                game().Tap("ContinueButton");
            return game().top() != "game";
        });
    }

    /// From home, gives a level up.
    void LoseALevel()
    {
        game().Play();
        game().Tap("PauseButton");
        game().Until("pause");
        game().Tap("QuitButton");
        game().Until("levelQuitConfirmation");
        // The first tap may only turn to the next page of what is at stake.
        game().WaitFor("the failed popup", [&] {
            if (game().CanTap("ConfirmButton"))
                game().Tap("ConfirmButton");
            return game().top() == "levelFailed";
        });
        game().WaitFor("the way on", [&] {
            if (game().top() == "levelFailed" && game().CanTap("CloseButton"))
                game().Tap("CloseButton");
            return game().top() != "game" && game().top() != "levelFailed";
        });
    }

    /// Taps a reward overlay until `isClaimed`.
    void TapUntil(const std::function<bool()>& isClaimed)
    {
        game().WaitFor("a reward overlay", [&] { return game().IsVisible("Background"); });
        game().WaitFor("the claim", [&] {
            game().TapAt({270, 585});
            return isClaimed();
        });
    }

private:
    std::optional<Driver> m_game;
};

} // namespace rummage
