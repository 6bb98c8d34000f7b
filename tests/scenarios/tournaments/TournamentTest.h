// A game at a chosen moment of the tournaments' week, with nothing else asking for the player's attention.
#pragma once

#include "features/events/tournaments/star/StarTournamentManager.h"
#include "features/events/tournaments/winstreak/WinStreakManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {

class TournamentTest : public testing::Test {
protected:
    using Status = TournamentManager::Status;

    static constexpr double HOUR = 3600;
    /// An hour into the star tournament, and into the win-streak tournament.
    static inline const DateTime MONDAY{2026, 12, 14, 9};
    static inline const DateTime WEDNESDAY{2026, 12, 16, 9};

    /// Both tournaments unlock at level 3, where levels are short. The player is left on the idle home screen.
    void Launch(DateTime now, int level = 3, const Json& config = {})
    {
        m_game.reset();
        DriverOptions options{.profile = PlayerAtLevel(level), .now = now};
        options.config = Json::Object({{"starTournament.minimumLevel", 3}, {"winStreak.minimumLevel", 3},
            {"tutorials.inGameEnabled", false}, {"dailyBonus.enabled", false}});
        options.config.SetAll(config);
        m_game.emplace(std::move(options));
        game().Home();
        game().Wait(1);
        game().Home();
    }

    Driver& game() { return *m_game; }
    static StarTournamentManager& stars() { return StarTournamentManager::instance(); }
    static WinStreakManager& streak() { return WinStreakManager::instance(); }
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

    /// Taps the reward overlay until `isClaimed`, which is before it has faded.
    void TapUntil(const std::function<bool()>& isClaimed)
    {
        game().WaitFor("a reward overlay", [&] { return game().IsVisible("Vessel"); });
        game().WaitFor("the claim", [&] {
            game().TapAt({270, 585});
            return isClaimed();
        });
    }

    /// The "tournamentAction" of each report since the last call.
    std::vector<std::string> TakeActions()
    {
        std::vector<std::string> actions;
        const Json events = game().TakeEvents();
        for (const Json& event : events.items()) {
            if (event["name"].asString() == "tournament")
                actions.push_back(event["params"]["tournamentAction"].asString());
        }
        return actions;
    }

private:
    std::optional<Driver> m_game;
};

} // namespace rummage
