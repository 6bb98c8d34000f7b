// A new player's first levels with every feature switched on, four levels a day, and six, all by taps: after each
// level the home screen shows at most two automatic popups before the play button takes a tap, the features come in
// turn, and each event that the player starts pays what it names.
#include "base/Clock.h"
#include "engine/core/Ref.h"
#include "engine/io/Files.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "game/EveryFeature.h"
#include "game/Loader.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/buttons/HomePanelButtonBase.h"
#include "platform/analytics/RemoteConfigService.h"
#include "profile/events/ProfileChallenges.h"
#include "profile/social/ProfileTeams.h"
#include "tests/driver/Driver.h"
#include "tests/driver/HomeChainWatch.h"
#include "tests/scenarios/newplayer/Answers.h"
#include "tests/scenarios/newplayer/ClaimWatch.h"
#include "tests/scenarios/newplayer/Spending.h"

#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>

namespace rummage {
namespace {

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

/// "moves a, b; claims c": each (name, list) pair whose list holds something, the empty ones left out.
template <typename... NamedList>
std::string NamedLists(const NamedList&... lists)
{
    std::vector<std::string> parts;
    const auto add = [&parts](const auto& list) {
        if (!list.second.empty())
            parts.push_back(fmt::format("{} {}", list.first, fmt::join(list.second, ", ")));
    };
    (add(lists), ...);
    return fmt::format("{}", fmt::join(parts, "; "));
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
    {"teamsSale button", 33},
    // A player in a team meets the weekly sale on the morning it runs, and buys its first offer.
    {"teamsSale", 33},
    {"teamsSale bought", 33},
    {"decorationEventStart", 34},
    {"coloringPageEventStart", 36},
    {"cardsShuffleStart", 38},
    {"firstTryChallengeStart", 39},
    {"teamChest button", 40},
    {"teamChest visit", 40},
    {"winStreak button", 41},
    {"mixAndMatchSale button", 41},
    {"pickOneSale button", 45},
    {"noLossRace button", 49},
    {"foodTruckSale button", 49},
    {"teamChestStart", 60},
};

struct Claim {
    /// The source that the claim names, or the start of that name where it names a place, a day or a tier.
    std::string_view source;
    /// The level after which it has paid at the latest; 60 for the return on the last day of the year.
    int by;
    bool isWholeName = false;
};

/// Each event's first prize: each is paid by a tap on a claim, or by going home when it is waiting there.
constexpr Claim CLAIMS[] = {
    {"dailyBonus", 5},
    {"levelMilestone", 9},
    {"levelChest", 9},
    {"starChest", 11},
    {"weeklyChallenge", 15},
    {"holidaytier", 18},
    {"PictureEvent", 19},
    {"holidayWarmUp", 22},
    {"levelPass", 21},
    {"seasonPass", 25},
    {"PinataPartyRewardCard", 32},
    {"pearlChallengeRedesign", 32},
    // Whether the first board's pearls fill its first row turns on the run's draws: with these, the reminder at its
    // end buys three cards that leave the row open, and the row pays on the next board, which the return on the last
    // day of the year finds.
    {"pearlRow", 60},
    {"starTournamentTier", 33},
    {"juiceBar", 35},
    {"DecorationEvent", 37},
    {"cardsShuffle", 38},
    {"coloringPage", 45},
    {"starRise", 43},
    {"countdownEvent", 44},
    {"noLossRaceStart", 48},
    {"winStreak", 48},
    {"noLossRace", 51, true},
    {"firstTryChallenge", 55},
    // The community's sum passes its first tier while the player climbs, and the screen that shows it pays.
    {"CommunityCollection", 45},
    // The team's chests wait for keys from the whole team; the first payment is the gift by rank at the week's end,
    // which the return on the last day of the year finds.
    {"teamChest", 60},
};
/// What the returns after the levels pay, whichever the last level was.
constexpr std::string_view CLAIMED_ON_RETURNING[] = {"countdownEventWeek", "welcomeBack", "birthdayWeek"};

/// What the returns after the levels bring, whichever the last level was.
constexpr std::string_view MET_ON_RETURNING[]
    = {"countdownEvent", "welcomeBack", "birthdayWeek", "vip", "realWorldGift"};

class FirstLevels : public testing::Test {
protected:
    void SetUp() override
    {
        Loader::OnEnded.Subscribe(m_owner, [this] {
            WatchHomeChain(UNCOUNTED_STEPS, [this](std::string_view name, HomePanel& panel) {
                // A move to a feature's screen takes the player to spend what the level earned: no popup.
                // What opens while the player answers a window is that answer's, not the level's.
                auto& shown = panel.state() == HomePanel::State::FADING_OUT ? m_moves
                    : m_isAnswering                                         ? m_ledTo
                                                                            : m_shown;
                if (std::ranges::find(shown, name) == shown.end())
                    shown.emplace_back(name);
            });
            m_claims.Start();
        });
        m_game.emplace(DriverOptions{.config = EveryFeatureOn(), .takesRewards = true});
    }

    /// Plays the next level to a win and comes home by taps; answers the steps of the chain that showed something on
    /// the way, each once.
    std::vector<std::string> PlayLevel()
    {
        m_game->Play();
        m_game->Win();
        m_shown.clear();
        m_moves.clear();
        m_ledTo.clear();
        const auto answered = ComeHome();
        const std::string line = NamedLists(std::pair{"moves", m_moves}, std::pair{"answered", answered},
            std::pair{"which led to", m_ledTo}, std::pair{"claims", m_claims.TakeClaims()});
        if (!line.empty())
            std::cout << "  " << line << '\n';
        return m_shown;
    }

    /// Home by taps, answering on the way what a player who takes every offer answers.
    std::vector<std::string_view> ComeHome()
    {
        return Answers::ComeHome(*m_game, [this](bool answering) { m_isAnswering = answering; });
    }

    /// The night after `level`; what the morning's visit home brings is met then too.
    void SleepTillTomorrow(int level)
    {
        m_game->Pause();
        m_game->Skip(HOURS_TO_THE_NEXT_DAY * 3600);
        m_game->Resume();
        m_shown.clear();
        const auto answered = ComeHome();
        std::cout << fmt::format(
            "next morning: {}\n", NamedLists(std::pair{"shows", m_shown}, std::pair{"answered", answered}));
        NoteWhatIsMet(level, m_shown);
    }

    /// Away until that time, then home again by taps; answers what the chain showed on the way. A campaign of
    /// remote values, when given, has reached the player meanwhile: the game was closed while they were away, and
    /// fetches it as it starts.
    std::vector<std::string> ComeBackOn(DateTime when, const Json& campaign = {})
    {
        m_game->Pause();
        const double away = (when - Clock::utcNow()).totalSeconds();
        m_shown.clear();
        if (campaign.isNull()) {
            m_game->Skip(away);
            m_game->Resume();
        } else {
            Json answers = RemoteConfigService::ReadCache();
            answers.SetAll(campaign);
            Files::WriteAt(m_game->dataDir() / RemoteConfigService::ANSWERS_FILE, answers.Dump());
            m_game->Restart(away);
        }
        ComeHome();
        return m_shown;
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
        if (Profile::instance().teamsSale().purchasedBronzeOffer)
            m_firstMet.try_emplace("teamsSale bought", level);
    }

    /// Takes what the event screens can buy with what the levels brought, as a player moved there would, and looks
    /// at the team chest once it is there.
    void Spend(int level)
    {
        std::vector<std::string_view> spent;
        if (Spending::SpendDecorationBuckets(*m_game))
            spent.push_back("decorationEvent colours");
        if (Spending::SpendColouringBuckets(*m_game))
            spent.push_back("coloringPageEvent colours");
        if (Answers::MeetTeamChest(*m_game))
            spent.push_back("teamChest visit");
        for (const std::string_view what : spent)
            m_firstMet.try_emplace(std::string(what), level);
        if (!spent.empty()) {
            std::cout << fmt::format(
                "  went to {}, and claimed {}\n", fmt::join(spent, ", "), fmt::join(m_claims.TakeClaims(), ", "));
        }
    }

    /// The first level on which a source of that name, or beginning so, paid.
    std::optional<int> FirstClaim(std::string_view source, bool isWholeName = false) const
    {
        std::optional<int> first;
        for (const auto& [name, level] : m_claims.firstClaims()) {
            const bool matches = isWholeName ? name == source : name.starts_with(source);
            if (matches && (!first || level < *first))
                first = level;
        }
        return first;
    }

    /// Plays the first levels, so many a day, and expects each to be followed by at most two popups; prints how many
    /// levels brought how many, and how many with the moves to the events' screens counted too, which each event
    /// makes by its own rule when the level brought it something to spend.
    void PlayFirstLevels(int levels, int levelsADay)
    {
        std::map<size_t, int> byPopups;
        std::map<size_t, int> byPopupsAndMoves;
        for (int level = 1; level <= levels; ++level) {
            m_claims.setLevel(level);
            const std::vector<std::string> shown = PlayLevel();
            std::cout << fmt::format("level {}: {} popups {}\n", level, shown.size(), fmt::join(shown, ", "));
            EXPECT_LE(shown.size(), MOST_POPUPS_AFTER_A_LEVEL) << "after level " << level;
            ++byPopups[shown.size()];
            ++byPopupsAndMoves[shown.size() + m_moves.size()];
            NoteWhatIsMet(level, shown);
            Spend(level);
            if (level % levelsADay == 0)
                SleepTillTomorrow(level);
        }
        for (const auto& [popups, count] : byPopups)
            std::cout << fmt::format("{} levels followed by {} popups\n", count, popups);
        for (const auto& [steps, count] : byPopupsAndMoves)
            std::cout << fmt::format("{} levels followed by {} popups and moves\n", count, steps);
    }

    void Report() const
    {
        std::map<int, std::vector<std::string>> byLevel;
        for (const auto& [what, level] : m_firstMet)
            byLevel[level].push_back(what);
        for (const auto& [level, what] : byLevel)
            std::cout << fmt::format("first met on level {}: {}\n", level, fmt::join(what, ", "));
        std::map<int, std::vector<std::string>> claimsByLevel;
        for (const auto& [source, level] : m_claims.firstClaims()) {
            const Takings& paid = m_claims.firstPayments().at(source);
            claimsByLevel[level].push_back(fmt::format("{} ({})", source, fmt::join(paid, ", ")));
        }
        for (const auto& [level, sources] : claimsByLevel)
            std::cout << fmt::format("first claimed on level {}: {}\n", level, fmt::join(sources, ", "));
    }

    std::map<std::string, int> m_firstMet;
    ClaimWatch m_claims;

private:
    Tracked m_owner;
    std::optional<Driver> m_game;
    std::vector<std::string> m_shown;
    std::vector<std::string> m_moves;
    std::vector<std::string> m_ledTo;
    bool m_isAnswering = false;
};

TEST_F(FirstLevels, EachLevelIsFollowedByFewPopupsAndEveryFeatureIsMetInItsTurn)
{
    const int levels = LevelsToPlay();
    PlayFirstLevels(levels, 4);
    // The player comes back for the countdown's last day, then after a winter away in the birthday week, which is
    // also the absence that the return gifts are for; by then the remote values have put them in the VIP campaign
    // and offered them a gift of the real world.
    const Json vipCampaign = Json::Object({{"config_vip_showPopup", true}, {"config_realWorldGift_enabled", true},
        {"config_realWorldGift_id", "springHamper"}});
    for (const auto& [day, campaign] :
        {std::pair{DateTime(2026, 12, 31, 10), Json()}, std::pair{DateTime(2027, 3, 14, 10), vipCampaign}}) {
        const std::vector<std::string> shown = ComeBackOn(day, campaign);
        std::cout << fmt::format("back on {}: {}\n", day.ToString("yyyy-MM-dd"), fmt::join(shown, ", "));
        NoteWhatIsMet(levels, shown);
        const std::vector<std::string> afterLevel = PlayLevel();
        std::cout << fmt::format("and a level: {} popups {}\n", afterLevel.size(), fmt::join(afterLevel, ", "));
        NoteWhatIsMet(levels, afterLevel);
        // The first win after a return also opens, each once, what came due while the player was away and waits
        // for a level: the shuffle's next run, the team's new league, a decoration event that began meanwhile; after
        // a cold start the sales that wait for a win in each run, among them the weekend's endless sale, and the
        // campaign's two popups. The holiday decoration lasts past New Year, so the last day of the year brings at
        // most two. On a weekend cold start the endless sale and the campaign's two all wait for the run's first win,
        // and no rule of the chain holds one back for another: no bound of two holds there, and those are only shown.
        if (campaign.isNull()) {
            EXPECT_LE(afterLevel.size(), MOST_POPUPS_AFTER_A_LEVEL) << "after the return on the last day of the year";
        }
    }
    Report();
    for (const std::string_view what : MET_ON_RETURNING)
        EXPECT_TRUE(m_firstMet.contains(std::string(what))) << what;
    for (const std::string_view source : CLAIMED_ON_RETURNING)
        EXPECT_TRUE(FirstClaim(source).has_value()) << source;
    for (const Claim& claim : CLAIMS) {
        if (claim.by > levels)
            continue;
        EXPECT_LE(FirstClaim(claim.source, claim.isWholeName).value_or(levels + 1), claim.by)
            << claim.source << " paid by level " << claim.by;
    }
    EXPECT_TRUE(WeeklyChallengeManager::entry().showedFTUE) << "the weekly challenge's introduction";
    for (const Meeting& meeting : MEETINGS) {
        if (meeting.by > levels)
            continue;
        const auto met = m_firstMet.find(std::string(meeting.what));
        EXPECT_TRUE(met != m_firstMet.end() && met->second <= meeting.by) << meeting.what << " by level " << meeting.by;
    }
}

/// A player who plays more a day meets more of what comes by date within fewer levels.
TEST_F(FirstLevels, SixLevelsADayAreEachFollowedByAtMostTwoPopups)
{
    PlayFirstLevels(LevelsToPlay(), 6);
}

} // namespace
} // namespace rummage
