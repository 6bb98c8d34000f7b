// A game with the player's own challenges switched on, and the features that would crowd the home screen off.
#pragma once

#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Steps.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace rummage {

class ChallengeTest : public testing::Test {
protected:
    static constexpr double HOUR = 3600;

    /// The player is left on the idle home screen, or on what the chain opened there.
    void Launch(int level, const Json& config, DateTime now = DateTime(2026, 12, 15, 12), bool offline = false)
    {
        DriverOptions options{
            .dataDir = m_data.path(), .profile = PlayerAtLevel(level), .now = now, .offline = offline};
        options.config = Json::Object(
            {{"starTournament.enabled", false}, {"winStreak.enabled", false}, {"removeAdsSale.enabled", false},
                {"superBooster.enabled", false}, {"tutorials.inGameEnabled", false}, {"dailyBonus.enabled", false}});
        options.config.SetAll(config);
        m_config = options.config;
        m_game.reset();
        m_game.emplace(std::move(options));
    }

    /// Quits, and opens the game again on the same data at `now`, as a player who has been away.
    void ComeBack(DateTime now)
    {
        DriverOptions options{.dataDir = m_data.path(), .now = now};
        options.config = m_config;
        m_game.reset();
        m_game.emplace(std::move(options));
    }

    Driver& game() { return *m_game; }
    static ProfilePlayer& player() { return Profile::instance().player(); }

    void TapWhenThere(std::string_view name) { rummage::TapWhenThere(game(), name); }
    void WinALevel() { rummage::WinALevel(game()); }

    /// The reports of the "challenge" event since the last call.
    std::vector<Json> TakeChallengeReports()
    {
        std::vector<Json> reports;
        const Json events = game().TakeEvents();
        for (const Json& event : events.items()) {
            if (event["name"].asString() == "challenge")
                reports.push_back(event["params"]);
        }
        return reports;
    }

private:
    TempDir m_data;
    std::optional<Driver> m_game;
    Json m_config;
};

} // namespace rummage
