// A new player's first levels with every feature switched on, a few levels a day, all by taps: after each level the
// home screen shows at most two automatic popups before the play button takes a tap, and the features come in turn.
#include "engine/core/Ref.h"
#include "game/Loader.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/buttons/HomePanelButtonBase.h"
#include "tests/driver/Driver.h"
#include "tests/driver/EveryFeature.h"
#include "tests/driver/HomeChainWatch.h"

#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>

namespace rummage {
namespace {

constexpr int LEVELS_A_DAY = 4;
constexpr double HOURS_TO_THE_NEXT_DAY = 20;
constexpr size_t MOST_POPUPS_AFTER_A_LEVEL = 2;
/// Steps that are no popup before the play button: the first runs the unskippable chain, whose own steps are
/// counted; the next three show nothing; the last opens the pre-game popup, as the play button would.
constexpr std::string_view UNCOUNTED_STEPS[]
    = {"unskippable", "skipOnEnter", "webShopTransactions", "crownRush", "autoPreGame"};

/// Thirty levels keep the test short; RUMMAGE_FIRST_LEVELS=60 plays the whole stretch (scripts/test --new-player).
int LevelsToPlay()
{
    const char* levels = std::getenv("RUMMAGE_FIRST_LEVELS");
    return levels ? std::atoi(levels) : 30;
}

struct Meeting {
    /// A step of the home chain, or a slot of the side buttons followed by " button".
    std::string_view what;
    /// The level after which it has been met at the latest.
    int by;
};

/// Each feature in its turn, by the popup that brings it or the button that shows it unlocked.
constexpr Meeting MEETINGS[] = {
    {"rateUs", 3},
    {"dailyBonus", 5},
    {"achievements", 10},
    {"communityCollectionStart", 11},
    {"weeklyChallenge", 13},
    {"holidayChallengeStart", 14},
    {"seasonalEventSale button", 14},
    {"generalStoreSale button", 16},
    {"levelPass button", 17},
    {"warmUpChallenge button", 18},
    {"pictureEventStart", 19},
    {"teamsJoin", 19},
    {"newsletter", 22},
    {"pearlChallengeStart", 23},
    {"endlessSale button", 23},
    {"seasonPassStart", 25},
    {"superBoosterStart", 26},
    {"collectionIntro", 27},
    {"removeAdsSale button", 28},
    {"customEndlessSale button", 28},
    {"starTournament button", 29},
    {"chainSale button", 29},
    {"starRiseStart", 30},
    {"pinataParty button", 32},
    {"juiceBarStart", 33},
    {"flashSale button", 33},
    {"decorationEventStart", 34},
    {"coloringPageEventStart", 36},
    {"cardsShuffleStart", 38},
    {"firstTryChallengeStart", 39},
    {"teamChest button", 40},
    {"winStreak button", 41},
    {"mixAndMatchSale button", 41},
    {"pickOneSale button", 45},
    {"noLossRace button", 49},
    {"foodTruckSale button", 49},
};

class FirstLevels : public testing::Test {
protected:
    void SetUp() override
    {
        Loader::OnEnded.Subscribe(m_owner, [this] {
            WatchHomeChain(UNCOUNTED_STEPS, [this](std::string_view name, HomePanel& panel) {
                // A move to a feature's screen takes the player to spend what the level earned: no popup.
                auto& shown = panel.state() == HomePanel::State::FADING_OUT ? m_moves : m_shown;
                if (std::ranges::find(shown, name) == shown.end())
                    shown.emplace_back(name);
            });
        });
        m_game.emplace(DriverOptions{.config = EveryFeatureOn()});
    }

    /// Plays the next level to a win and comes home by taps; answers the steps of the chain that showed something on
    /// the way, each once.
    std::vector<std::string> PlayLevel()
    {
        m_game->Play();
        m_game->Win();
        m_shown.clear();
        m_moves.clear();
        m_game->Home();
        std::cout << fmt::format("  moves {}\n", fmt::join(m_moves, ", "));
        return m_shown;
    }

    void SleepTillTomorrow()
    {
        m_game->Pause();
        m_game->Skip(HOURS_TO_THE_NEXT_DAY * 3600);
        m_game->Resume();
        m_game->Home();
    }

    /// Notes the level on which each side button and each step of the chain is first met.
    void NoteWhatIsMet(int level, const std::vector<std::string>& shown)
    {
        for (const auto& filled : HomeHooks::buttons) {
            const HomePanelButtonBase* button = HomePanel::instance().GetButton(filled.name);
            if (button && button->isVisible() && !button->isLocked())
                m_firstMet.try_emplace(std::string(filled.name) + " button", level);
        }
        for (const std::string& step : shown)
            m_firstMet.try_emplace(step, level);
    }

    void Report() const
    {
        std::map<int, std::vector<std::string>> byLevel;
        for (const auto& [what, level] : m_firstMet)
            byLevel[level].push_back(what);
        for (const auto& [level, what] : byLevel)
            std::cout << fmt::format("first met on level {}: {}\n", level, fmt::join(what, ", "));
    }

    std::map<std::string, int> m_firstMet;

private:
    Tracked m_owner;
    std::optional<Driver> m_game;
    std::vector<std::string> m_shown;
    std::vector<std::string> m_moves;
};

TEST_F(FirstLevels, EachLevelIsFollowedByFewPopupsAndEveryFeatureIsMetInItsTurn)
{
    const int levels = LevelsToPlay();
    for (int level = 1; level <= levels; ++level) {
        const std::vector<std::string> shown = PlayLevel();
        std::cout << fmt::format("level {}: {} popups {}\n", level, shown.size(), fmt::join(shown, ", "));
        EXPECT_LE(shown.size(), MOST_POPUPS_AFTER_A_LEVEL) << "after level " << level;
        NoteWhatIsMet(level, shown);
        if (level % LEVELS_A_DAY == 0)
            SleepTillTomorrow();
    }
    Report();
    for (const Meeting& meeting : MEETINGS) {
        if (meeting.by > levels)
            continue;
        const auto met = m_firstMet.find(std::string(meeting.what));
        EXPECT_TRUE(met != m_firstMet.end() && met->second <= meeting.by) << meeting.what << " by level " << meeting.by;
    }
}

} // namespace
} // namespace rummage
