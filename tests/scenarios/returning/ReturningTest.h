// A late player with every feature on, who plays a sitting, leaves the game killed in the background, and comes back
// some days later. It notes what the home screen's chain showed and what was paid, across restarts.
#pragma once

#include "app/windows/ScreenManager.h"
#include "economy/rewards/RewardManager.h"
#include "features/events/tournaments/star/StarTournamentManager.h"
#include "game/EveryFeature.h"
#include "game/Loader.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"
#include "tests/driver/Driver.h"
#include "tests/driver/EndedEvents.h"
#include "tests/driver/HomeChainWatch.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace rummage {

class ReturningTest : public testing::Test {
protected:
    static constexpr double DAY = 24 * 3600;
    /// Deep in the game, where every feature has unlocked.
    static constexpr int LATE_LEVEL = 260;
    /// A Tuesday morning, into the week's tournaments, races and challenges.
    static inline const DateTime FIRST_SITTING{2026, 12, 15, 9};

    /// What a stretch of play showed and paid.
    struct Log {
        /// Each step of the home chain that acted, in order: a popup, an overlay or a move to a feature's screen.
        std::vector<std::string> steps;
        /// The source of each payment made on the home screen, in order: what ended while away, gifts, and the
        /// claims of the popups there; and the prizes of a place on an event's board, which its screen pays. Any other
        /// payment of a feature's screen, where the way home may lead, is for a step that the player takes there.
        std::vector<std::string> claims;
        /// The countdowns seen run out in the top window on the way home by ComeHome, each once.
        std::set<std::string> endedEvents;
    };

    void SetUp() override
    {
        // The steps that only run another chain, or show nothing, are left out.
        static constexpr std::string_view SILENT[] = {"unskippable", "skipOnEnter", "webShopTransactions", "crownRush"};
        Loader::OnEnded.Subscribe(m_owner, [this] {
            WatchHomeChain(SILENT, [this](std::string_view step, HomePanel&) { m_log.steps.emplace_back(step); });
        });
        RewardManager::OnRewardReceived.Subscribe(
            m_owner, [this](const std::string& source, const std::vector<Reward>&) {
                if (ScreenManager::instance().currentScreenName() == MainScreen::NAME || source.ends_with("Place"))
                    m_log.claims.push_back(source);
            });
    }

    /// The player starts on the idle home screen, rich enough for any offer.
    void Launch()
    {
        m_game.reset();
        DriverOptions options{.profile = PlayerAtLevel(LATE_LEVEL), .now = FIRST_SITTING};
        options.profile.Edit("player").Set("coins", 3000);
        options.config = EveryFeatureOn();
        m_game.emplace(std::move(options));
        game().Home();
    }

    /// Two levels won by taps, so that the player has joined the running events, and home again.
    void PlayASitting()
    {
        for (int level = 0; level < 2; ++level) {
            game().Play();
            game().Win();
            game().Home();
        }
    }

    /// The player's stars lead the star tournament's board, whose first prize is then owed when it ends.
    static void LeadTheStarTournament()
    {
        StarTournamentManager::instance().entry().score = 10000;
        Profile::Save();
    }

    /// Every life spent, as a player who stops for want of them.
    static void LeaveWithNoLives()
    {
        Profile::instance().lives().count = 0;
        Profile::Save();
    }

    /// The game is sent to the background and killed there, and opened again `days` later. Nothing has run yet.
    void StayAway(double days)
    {
        game().Pause();
        game().Restart(days * DAY);
    }

    /// By taps to the idle home screen, claiming the daily bonus on the way as a player would, and noting any window
    /// that shows an ended event.
    void ComeHome()
    {
        game().Home([this] {
            for (std::string& path : CountdownsOnEndedEvents(game()))
                m_log.endedEvents.insert(std::move(path));
            if (game().top() == "dailyBonus")
                ClaimTheDay();
            return false;
        });
    }

    /// By taps to the idle home screen, with the game killed and started again at once after each step of the chain
    /// that acts and each payment that Log keeps, the first time that each is met.
    void ComeHomeKilledAtEachStep()
    {
        std::set<std::string> killedAfter;
        const auto isNew = [&](const std::vector<std::string>& seen, std::string_view kind) {
            return !seen.empty() && killedAfter.insert(fmt::format("{} {}", kind, seen.back())).second;
        };
        for (bool stopped = true; stopped;) {
            stopped = false;
            game().Home([&] { return stopped = isNew(m_log.steps, "step") || isNew(m_log.claims, "claim"); });
            if (stopped)
                game().Restart();
        }
    }

    /// What the steps since the last call showed and paid.
    Log TakeLog() { return std::exchange(m_log, {}); }

    Driver& game() { return *m_game; }

private:
    /// Today's day of the streak, once the popup takes a tap.
    void ClaimTheDay()
    {
        const std::string day
            = fmt::format("Day{}", game().SavedProfile()["dailyBonus"]["daysCollected"].asInt() % 7 + 1);
        game().WaitFor(day, [&] { return game().CanTap(day); });
        game().Wait(1.5);
        game().Tap(day);
        game().Wait(1);
    }

    Tracked m_owner;
    Log m_log;
    std::optional<Driver> m_game;
};

} // namespace rummage
