#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "profile/events/ProfileRaces.h"
#include "tests/scenarios/races/RaceTest.h"

#include <algorithm>

namespace rummage {
namespace {

using Status = FirstTryChallengeStatus;

class FirstTryChallengePlay : public RaceTest {
protected:
    static FirstTryChallengeManager& challenge() { return FirstTryChallengeManager::instance(); }
    static ProfileFirstTryChallenge& entry() { return FirstTryChallengeManager::entry(); }

    /// An hour into a slot, unlocked at level 6, with a ten-minute cooldown.
    void Launch(int level = 5, glm::ivec2 size = DriverOptions{}.size)
    {
        RaceTest::Launch(FRIDAY.AddHours(3), level,
            Json::Object({{"firstTryChallenge.enabled", true}, {"firstTryChallenge.minimumLevel", 6},
                {"firstTryChallenge.cooldownAfterLoss", 10}}),
            size);
    }

    /// From home, starts the run and taps through the matchmaking to the first step of the rules.
    void OpenTheFirstVisit()
    {
        game().Tap("FirstTryChallengeButton");
        game().Until("firstTryChallengeStart");
        game().Tap("StartButton");
        game().WaitFor("the first step", [&] {
            if (game().IsVisible("FirstTryChallengeLoadingOverlay"))
                game().TapAt({270, 900});
            return game().IsVisible("TutorialTooltipStep01");
        });
    }

    /// Taps through the matchmaking and the rules until the path is idle.
    void PassTheFirstVisit()
    {
        game().WaitFor("the path", [&] {
            if (game().top() == FirstTryChallengeManager::SCREEN_NAME)
                game().TapAt({270, 900});
            return entry().isTutorialShown && game().top() != FirstTryChallengeManager::SCREEN_NAME;
        });
    }

    /// Whether each level started since the last call was the run's harder one.
    std::vector<bool> TakeHardened()
    {
        std::vector<bool> hardened;
        const Json events = game().TakeEvents();
        for (const Json& event : events.items()) {
            if (event["name"].asString() == "levelStarted" && event["params"].Has("firstTryHarder"))
                hardened.push_back(event["params"]["firstTryHarder"].asBool());
        }
        return hardened;
    }
};

TEST_F(FirstTryChallengePlay, TheTutorialsFirstStepShowsThePlayersOverItsDimAndTheSecondPutsThemBack)
{
    // Whether a player's card is drawn after the dim, which the tree lists back to front.
    const auto cardsOverTheDim = [&] {
        const Json tree = game().Tree();
        std::optional<size_t> dim, card;
        for (size_t i = 0; i < tree.size(); ++i) {
            const std::string path = tree[i]["path"].asString();
            if (path.ends_with("/TutorialOverlayContainer"))
                dim = i;
            else if (!card && path.ends_with("/FirstTryChallengePlayerCard"))
                card = i;
        }
        if (!dim || !card)
            throw std::runtime_error("no dim or no card on view");
        return *card > *dim;
    };
    Launch(7);
    OpenTheFirstVisit();
    EXPECT_TRUE(cardsOverTheDim());
    game().TapAt({270, 900});
    game().WaitFor("the second step", [&] { return game().IsVisible("TutorialTooltipStep02"); });
    EXPECT_FALSE(cardsOverTheDim());
}

TEST_F(FirstTryChallengePlay, TheTutorialsThirdStepFramesTheGrandPrizeOnEveryPhone)
{
    // The shortest phone, a common one and a tall one.
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{540, 1170}, glm::ivec2{540, 1260}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Launch(7, size);
        OpenTheFirstVisit();
        for (const char* step : {"TutorialTooltipStep02", "TutorialTooltipStep03"}) {
            game().TapAt({270, 0.75f * size.y});
            game().WaitFor(step, [&] { return game().IsVisible(step); });
        }
        const Rect frame = game().RectOf("TutorialGrandPrize");
        const Rect prize = game().RectOf("GrandPrize");
        EXPECT_TRUE(frame.Contains(prize.min) && frame.Contains(prize.max))
            << "the frame's bottom " << frame.min.y << " and top " << frame.max.y << ", the prize's " << prize.min.y
            << " and " << prize.max.y;
        EXPECT_FALSE(frame.Overlaps(game().RectOf("TimerText"))) << "the frame holds the timer";
    }
}

TEST_F(FirstTryChallengePlay, ARunFromUnlockToTheSharedPrizePaidOnce)
{
    Launch();
    EXPECT_EQ(challenge().status(), Status::LOCKED);
    WinALevel();
    game().WaitFor("the start popup", [&] { return game().top() == "firstTryChallengeStart"; });
    EXPECT_EQ(game().TextOf("GrandPrizeAmountText"), "10000");
    game().Tap("StartButton");
    game().Until(FirstTryChallengeManager::SCREEN_NAME);
    EXPECT_EQ(challenge().status(), Status::ACTIVE);
    PassTheFirstVisit();
    game().Home();
    EXPECT_TRUE(entry().playersSearchShown);
    game().TakeEvents();

    for (int win = 1; win <= FirstTryChallengeManager::TIER_TARGET; ++win) {
        WinALevel();
        EXPECT_EQ(game().top(), FirstTryChallengeManager::SCREEN_NAME) << win;
        if (win < FirstTryChallengeManager::TIER_TARGET) {
            game().WaitFor("the path to close", [&] { return game().top() == "mainScreen"; });
            game().Home();
        }
        EXPECT_EQ(entry().consecutiveWins, win);
    }
    const std::vector<bool> hardened = TakeHardened();
    ASSERT_EQ(hardened.size(), 7u);
    EXPECT_EQ(std::ranges::count(hardened, true), 1) << "one level of the run is harder";
    EXPECT_FALSE(hardened[0] || hardened[1] || hardened[2] || hardened[3]) << "and it is the fifth to the seventh";

    const int share = challenge().GetFinalReward(true).amount;
    EXPECT_EQ(share % 5, 0);
    const int before = coins();
    TapUntil([&] { return coins() != before; });
    EXPECT_EQ(coins(), before + share);
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + share);
    EXPECT_EQ(challenge().status(), Status::NON_ACTIVE);
}

TEST_F(FirstTryChallengePlay, ALossCoolsDownAndTheNextTryMeetsTheSameBotsAndAKillIsALoss)
{
    RaceTest::Launch(FRIDAY.AddHours(3), 7,
        Json::Object({{"firstTryChallenge.enabled", true}, {"firstTryChallenge.minimumLevel", 6},
            {"firstTryChallenge.cooldownAfterLoss", 10}, {"noLossRace.enabled", true},
            {"noLossRace.minimumLevel", 6}}));
    game().Wait(2);
    game().Home();

    // The pre-game popup has one race's card at a time: the first-try challenge's while it can be started.
    game().Tap("ButtonPlay");
    game().Until("preGame");
    EXPECT_TRUE(game().IsVisible("FirstTryChallengeStartGameInfo"));
    EXPECT_FALSE(game().IsVisible("NoLossRaceStartGameInfo"));
    game().Tap("FirstTryChallengeStartGameInfo/StartButton");
    game().Until(FirstTryChallengeManager::SCREEN_NAME);
    const std::vector<FirstTryChallengePlayer> bots = challenge().GetActiveBotsDetails();
    ASSERT_EQ(bots.size(), 99u);
    PassTheFirstVisit();
    game().WaitFor("the pre-game popup again", [&] { return game().top() == "preGame"; });
    EXPECT_TRUE(game().IsVisible("CurrentRaceContainer"));
    game().Back();
    game().Home();

    LoseALevel();
    game().WaitFor("the lost run", [&] { return game().top() == "mainScreen"; });
    EXPECT_TRUE(entry().isChallengeLost);
    game().Home();
    EXPECT_EQ(challenge().status(), Status::COOLDOWN);
    game().Tap("FirstTryChallengeButton");
    game().Until("firstTryChallengeCooldown");
    game().Skip(10 * 60 + 1);
    game().WaitFor("the cooldown's end", [&] { return game().top() != "firstTryChallengeCooldown"; });
    EXPECT_EQ(challenge().status(), Status::PENDING);

    game().Home();
    game().Tap("FirstTryChallengeButton");
    game().Until("firstTryChallengeStart");
    game().Tap("StartButton");
    game().Until(FirstTryChallengeManager::SCREEN_NAME);
    EXPECT_EQ(challenge().GetActiveBotsDetails(), bots);
    EXPECT_EQ(entry().attemptsInEvent, 2);
    game().WaitFor("the way home", [&] {
        game().Back();
        return game().top() != FirstTryChallengeManager::SCREEN_NAME;
    });
    game().Home();

    game().Play();
    game().Restart();
    game().Home();
    EXPECT_TRUE(entry().isChallengeLost);
}

} // namespace
} // namespace rummage
