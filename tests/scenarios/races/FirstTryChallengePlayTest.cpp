/*
 * Plays the first-try challenge through its screens in a running game and checks the profile entry
 * and the manager's status after the steps that change them. Every test launches its own game,
 * then goes through OpenTheFirstVisit or PassTheFirstVisit, since the matchmaking and the rules
 * stand between a started run and its idle path. Two tests measure what the tutorial draws, from a
 * snapshot of the node tree. The other two follow a run to its end: one wins through to the shared
 * prize, the other loses, sits out the cooldown and tries again.
 */
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "profile/events/ProfileRaces.h"
#include "tests/driver/Drawn.h"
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
    void Launch(
        int level = 5, glm::ivec2 size = DriverOptions{}.size, const std::string& language = DriverOptions{}.language)
    {
        // The default level 5 is one short of the minimum of 6, so the challenge starts out locked
        // and a single win unlocks it. Tests that need it open from the start pass 7.
        RaceTest::Launch(FRIDAY.AddHours(3), level,
            Json::Object({{"firstTryChallenge.enabled", true}, {"firstTryChallenge.minimumLevel", 6},
                {"firstTryChallenge.cooldownAfterLoss", 10}}),
            size, language);
    }

    /// From home, starts the run and taps through the matchmaking to the first step of the rules.
    void OpenTheFirstVisit()
    {
        game().Tap("FirstTryChallengeButton");
        game().Until("firstTryChallengeStart");
        game().Tap("StartButton");
        game().WaitFor("the first step", [&] {
            // The tap is tied to the loading overlay because a tap at this same point also turns
            // the tutorial's page: without the check, the first step could be gone before it is
            // seen.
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
            // Leaving the screen is not enough by itself: the profile must also have recorded the
            // rules as shown, so a screen that closed early does not pass for a finished visit.
            return entry().isTutorialShown && game().top() != FirstTryChallengeManager::SCREEN_NAME;
        });
    }

    /// Whether each level started since the last call was the run's harder one.
    std::vector<bool> TakeHardened()
    {
        std::vector<bool> hardened;
        const Json events = game().TakeEvents();
        for (const Json& event : events.items()) {
            // Levels whose start event lacks the parameter are skipped, so index 0 is the first
            // level that reported it, not the first level started.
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
        // The dim keeps its last match and the card its first, so a true result means that even
        // the backmost card is drawn over the dim. With the dim at 30 and cards at 41 and 44, 41
        // is compared with 30.
        std::optional<size_t> dim, card;
        for (size_t i = 0; i < tree.size(); ++i) {
            const std::string path = tree[i]["path"].asString();
            if (path.ends_with("/TutorialOverlayContainer"))
                dim = i;
            else if (!card && path.ends_with("/FirstTryChallengePlayerCard"))
                card = i;
        }
        // A missing node throws instead of returning false, because false is just what the second
        // step expects and would pass there with nothing on view.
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

TEST_F(FirstTryChallengePlay, EachStepOfTheTutorialPointsAtWhatItNamesAndHidesNoneOfItOnEveryPhone)
{
    // One step of the rules: what its tail points at, what its bubble leaves in sight, what its frame (drawn over the
    // dim) holds whole and keeps clear of, and whether the tail points into that frame.
    struct Step {
        const char* tooltip;
        std::vector<std::string> pointedAt;
        std::vector<std::string> inSight;
        // Null when the step has no frame; the two lists and the flag after it are then not read.
        const char* frame;
        std::vector<std::string> framed;
        std::vector<std::string> unframed;
        bool pointsIntoFrame;
    };
    const std::string cards = "FirstTryChallengePlayerCard";
    const std::string prizes = "Island07/Ground/Image";
    const std::vector<Step> steps{
        {"TutorialTooltipStep01", {cards}, {cards, "Island00"}, nullptr, {}, {}, false},
        {"TutorialTooltipStep02", {"Island01"}, {cards, "Island00", "Island01"}, "TutorialIslandsContainer",
            {cards, "Island00", "Island01", "Island02", "Island03", "Island04", "Island05", "Island06", "Island07",
                prizes},
            {"TimerText"}, true},
        {"TutorialTooltipStep03", {"Island07"}, {prizes, "GrandPrize", "TutorialGrandPrize", "TimerText"},
            "TutorialGrandPrize", {"GrandPrize"}, {"TimerText"}, false},
    };
    // The shortest phone, a common one and a tall one, in both languages, whose words differ in length.
    for (const std::string language : {"English", "Spanish"}) {
        // Two languages on three heights make six launches, each walking all three steps. A new
        // launch is needed every time because the rules belong to the first visit of a profile.
        for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{540, 1170}, glm::ivec2{540, 1260}}) {
            Launch(7, size, language);
            OpenTheFirstVisit();
            for (const Step& step : steps) {
                SCOPED_TRACE(testing::Message() << language << " " << size.x << "x" << size.y << " " << step.tooltip);
                game().WaitFor(step.tooltip, [&] { return game().IsVisible(step.tooltip); });
                game().Wait(0.5); // The bubble has popped to its full size.
                // All the rectangles of a step come from this one snapshot, so they are compared
                // as they stood at the same moment.
                const Json tree = game().Tree();
                const Rect bubble = Around(tree, step.tooltip);
                const Rect tail = Around(tree, std::string(step.tooltip) + "/Tail");
                EXPECT_TRUE(Holds(Screen(size), bubble)) << "the bubble " << Shown(bubble) << " leaves the screen";
                const Vec2 tip = TipOf(tail, bubble);
                for (const std::string& target : step.pointedAt) {
                    const Rect rect = Around(tree, target);
                    // The tip may stop a little short of its target, hence the margin of 8 around
                    // the rectangle.
                    EXPECT_TRUE(rect.Expanded(Vec2(8)).Contains(tip))
                        << "the tail " << Shown(tail) << " points past " << target << " " << Shown(rect);
                }
                for (const std::string& target : step.inSight) {
                    const Rect rect = Around(tree, target);
                    EXPECT_FALSE(bubble.Overlaps(rect))
                        << "the bubble " << Shown(bubble) << " hides " << target << " " << Shown(rect);
                }
                if (step.frame) {
                    const Rect frame = Around(tree, step.frame);
                    EXPECT_GT(Layer(tree, step.frame), Layer(tree, "TutorialOverlayContainer"))
                        << "the frame is dimmed with what it frames";
                    // A false flag means that this is not checked, not that the tip must lie
                    // outside: the third step's tail is aimed at the island, while its frame holds
                    // the grand prize.
                    if (step.pointsIntoFrame) {
                        EXPECT_TRUE(frame.Contains(tip)) << "the tail points out of the frame " << Shown(frame);
                    }
                    for (const std::string& target : step.framed) {
                        const Rect rect = Around(tree, target);
                        EXPECT_TRUE(Holds(frame, rect))
                            << "the frame " << Shown(frame) << " cuts through " << target << " " << Shown(rect);
                    }
                    for (const std::string& target : step.unframed) {
                        const Rect rect = Around(tree, target);
                        EXPECT_FALSE(frame.Overlaps(rect))
                            << "the frame " << Shown(frame) << " holds " << target << " " << Shown(rect);
                    }
                }
                // Turns to the next step. The point is taken from the bottom right corner so that
                // it stays on screen at every height: 520, 940 on the shortest phone and 520, 1240
                // on the tallest.
                game().TapAt({size.x - 20.f, size.y - 20.f});
            }
        }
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
    // Throws away the events so far, among them the start of the level that unlocked the
    // challenge, so that TakeHardened later sees the run's levels alone.
    game().TakeEvents();

    for (int win = 1; win <= FirstTryChallengeManager::TIER_TARGET; ++win) {
        WinALevel();
        EXPECT_EQ(game().top(), FirstTryChallengeManager::SCREEN_NAME) << win;
        // After the last win the game is left on the challenge's screen, where the prize is
        // claimed further down; going home here would come before that claim.
        if (win < FirstTryChallengeManager::TIER_TARGET) {
            game().WaitFor("the path to close", [&] { return game().top() == "mainScreen"; });
            game().Home();
        }
        EXPECT_EQ(entry().consecutiveWins, win);
    }
    const std::vector<bool> hardened = TakeHardened();
    // Must stop the test on a wrong size, since the entries are indexed below. With one true among
    // seven and none in the first four, it can only sit at index 4, 5 or 6.
    ASSERT_EQ(hardened.size(), 7u);
    EXPECT_EQ(std::ranges::count(hardened, true), 1) << "one level of the run is harder";
    EXPECT_FALSE(hardened[0] || hardened[1] || hardened[2] || hardened[3]) << "and it is the fifth to the seventh";

    // Read before the claim, while the run is still there to compute it from. The claim is then
    // recognised by the balance changing and checked against this amount.
    const int share = challenge().GetFinalReward(true).amount;
    EXPECT_EQ(share % 5, 0);
    const int before = coins();
    TapUntil([&] { return coins() != before; });
    EXPECT_EQ(coins(), before + share);
    // A second payment would show up after a restart, when the game goes through its home chain
    // again with the run already paid.
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + share);
    EXPECT_EQ(challenge().status(), Status::NON_ACTIVE);
}

TEST_F(FirstTryChallengePlay, ALossCoolsDownAndTheNextTryMeetsTheSameBotsAndAKillIsALoss)
{
    // Calls the base class directly because the fixture's own Launch enables the challenge alone,
    // and this test needs the no-loss race competing with it for the same card.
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
    // Kept from the first try to be compared with the second, which must bring back the same 99
    // players and not draw new ones.
    const std::vector<FirstTryChallengePlayer> bots = challenge().GetActiveBotsDetails();
    ASSERT_EQ(bots.size(), 99u);
    PassTheFirstVisit();
    // A run started from the pre-game popup returns there and not to the home screen. The popup is
    // then closed, because LoseALevel begins from home.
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
    // The cooldown is configured in minutes and the clock is moved in seconds: 601 is one second
    // past the ten minutes. The popup stays open meanwhile and has to close without a tap.
    game().Skip(10 * 60 + 1);
    game().WaitFor("the cooldown's end", [&] { return game().top() != "firstTryChallengeCooldown"; });
    EXPECT_EQ(challenge().status(), Status::PENDING);

    game().Home();
    game().Tap("FirstTryChallengeButton");
    game().Until("firstTryChallengeStart");
    game().Tap("StartButton");
    game().Until(FirstTryChallengeManager::SCREEN_NAME);
    EXPECT_EQ(challenge().GetActiveBotsDetails(), bots);
    // The first attempt was started from the pre-game popup, the second from the home button; both
    // count.
    EXPECT_EQ(entry().attemptsInEvent, 2);
    game().WaitFor("the way home", [&] {
        game().Back();
        return game().top() != FirstTryChallengeManager::SCREEN_NAME;
    });
    game().Home();

    // The level is started and the game restarted in the middle of it, with neither a win nor a
    // quit, so the loss has to be found at the next start.
    game().Play();
    game().Restart();
    game().Home();
    EXPECT_TRUE(entry().isChallengeLost);
}

} // namespace
} // namespace rummage
