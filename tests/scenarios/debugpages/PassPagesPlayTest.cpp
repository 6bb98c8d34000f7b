/*
 * Plays the season pass and level pass debug pages and checks tokens, tiers, missions and clock
 * jumps. The tests start either at level 30, where the pass is open, or at level 3, where it is
 * locked and the page is short. Taps change the managers and the profile entries, and the
 * fixture's accessors read both back. Rows can lie above or below the visible part, so a test
 * scrolls the way its order of taps requires, or uses Press, which tries both ways. Values that a
 * tap may replace are copied before it.
 */
#include "backend/OnlineTimeManager.h"
#include "engine/values/Format.h"
#include "features/passes/level/LevelPassManager.h"
#include "features/passes/missions/SeasonPassMissionsManager.h"
#include "features/passes/season/SeasonPassManager.h"
#include "profile/Profile.h"
#include "profile/passes/ProfileMissions.h"
#include "profile/passes/ProfilePasses.h"
#include "tests/scenarios/debugmenu/DebugMenuTest.h"

#include <numeric>

namespace rummage {
namespace {

constexpr const char* SECRET_BONUS_ROW = "Go to the next secret bonus (+2450 tickets)";
constexpr const char* PICTURE_MISSION = "Collect 20 items for the picture | Keys: 5";

class PassPagesPlayTest : public DebugMenuTest {
protected:
    static OnlineTimeManager& clock() { return OnlineTimeManager::instance(); }
    static SeasonPassManager& season() { return SeasonPassManager::instance(); }
    static LevelPassManager& levelPass() { return LevelPassManager::instance(); }
    // Goes through Profile::instance() on each call, so a test that has restarted the game reads
    // the entry afresh and holds no old reference.
    static ProfileSeasonPass& seasonEntry() { return Profile::instance().seasonPass(); }
    static ProfileSeasonPassMissions& board() { return Profile::instance().seasonPassMissions(); }
    static ProfileLevelPass& levelEntry() { return Profile::instance().levelPass(); }
    static bool Near(DateTime reading, DateTime target)
    {
        return (reading > target ? reading - target : target - reading) < TimeSpan::FromSeconds(2);
    }
    std::string Toast()
    {
        game().Step(2);
        return game().TextOf("ToastText");
    }
    void StartInSeason()
    {
        StartHome(30, Json::Object({{"seasonPass.enabled", true}}));
        // The home screen can appear before the season is active, and the tests need its missions
        // and dates, so they wait for it here.
        game().WaitFor("the season", [] { return season().isPassActive(); });
    }
    /// Drags the page down until the named row, above the fold, can be tapped.
    void ScrollUpTo(std::string_view name)
    {
        for (int drag = 0; drag < 40 && !game().CanTap(name); ++drag)
            game().Drag({270, 500}, {270, 900});
        // ASSERT_TRUE returns from this helper alone: the failure is recorded, but Press and the
        // calling test go on.
        ASSERT_TRUE(game().CanTap(name)) << name;
    }
    /// Taps the named row, scrolling down to it first, or else up.
    void Press(std::string_view name)
    {
        // No drag is made if the row can be tapped already. Otherwise up to forty drags go down,
        // and ScrollUpTo then has up to forty of its own to come back.
        for (int drag = 0; drag < 40 && !game().CanTap(name); ++drag)
            game().Drag({270, 900}, {270, 500});
        ScrollUpTo(name);
        // The list glides on after a drag; a tap lands once it rests.
        game().Wait(1);
        game().Tap(name);
    }
    /// Kills the game once it has lost focus, and waits for it to come back.
    void RestartAfterFocusLoss()
    {
        game().Pause();
        game().Restart();
        game().WaitFor("the first screen", [&] { return !game().top().empty() && game().top() != "splash"; });
    }
};

TEST_F(PassPagesPlayTest, TheSeasonStartChooserClearsTheSeasonAndLandsBeforeOrInsideItAcrossARestart)
{
    StartInSeason();
    const DateTime firstStart = season().properties().eventsTimeSchedule().front().startTime;
    // A count of 77 gives "None" something to clear.
    seasonEntry().tokensReceived = 77;
    OpenPage("Season Pass");
    EXPECT_TRUE(game().IsVisible("Status: ACTIVE"));

    game().Tap("None");
    EXPECT_EQ(Toast(), "Season Pass cleared");
    EXPECT_TRUE(Near(clock().utcNow(), firstStart.AddHours(-1)));
    EXPECT_EQ(seasonEntry().seasonPassesAlreadyFinished, 1) << "the running season counts as finished";
    EXPECT_FALSE(seasonEntry().isEventRunning);
    EXPECT_EQ(seasonEntry().tokensReceived, 0);

    // Every season of the schedule shares the first skin: any of them starts the first one.
    game().Tap("Event #1 (2027-01-12)");
    EXPECT_EQ(Toast(), "Set to Season Pass event #1 start");
    EXPECT_TRUE(Near(clock().utcNow(), firstStart.AddSeconds(1)));
    EXPECT_EQ(seasonEntry().seasonPassesAlreadyFinished, 1) << "no season ran to be counted";
    // The season starts some time after the clock enters its window, so the entry is polled and
    // not read at once.
    game().WaitFor("the season to start again", [] { return seasonEntry().isEventRunning; });

    RestartAfterFocusLoss();
    EXPECT_LT(clock().utcNow() - firstStart, TimeSpan::FromSeconds(10)) << "the jump outlives the kill";
    game().WaitFor("the season after the restart", [] { return season().isPassActive(); });
}

TEST_F(PassPagesPlayTest, TokenRowsMoveTheTiersAndTheSecretBonusAndMissionsPayTheirKeysOnce)
{
    StartInSeason();
    OpenPage("Season Pass");
    // Its title is fixed when the page is built, and only the tokens row itself builds it again.
    const std::string tokensRow = Format("Tokens Received: {0} Set:", seasonEntry().tokensReceived);
    ScrollTo("Go to secret bonus (+50 tickets)");
    game().Tap("Go to secret bonus (+50 tickets)");
    EXPECT_EQ(Toast(), "Secret bonus is near you");
    EXPECT_EQ(seasonEntry().tokensReceived, season().TotalTokensInPass() + 50);
    // With the last tier passed, the index equals TIERS_AMOUNT, one more than the index checked
    // after the -50 row.
    EXPECT_EQ(season().CurrentTierIndex(), SeasonPassManager::TIERS_AMOUNT);
    game().Tap(SECRET_BONUS_ROW);
    EXPECT_EQ(Toast(), "Secret bonus possible to get");
    EXPECT_EQ(seasonEntry().tokensReceived, season().TotalTokensInPass() + 2500) << "the label's 2450 plus 50";
    EXPECT_EQ(game().SavedProfile()["seasonPass"]["tokensReceived"].asInt(), seasonEntry().tokensReceived);

    game().Tap("Go to secret bonus (-50 tickets)");
    EXPECT_EQ(Toast(), "Last tier opened");
    // This row sets the count and does not take 50 off it: total + 2500 becomes total - 50, which
    // puts the index back on the last tier.
    EXPECT_EQ(seasonEntry().tokensReceived, season().TotalTokensInPass() - 50);
    EXPECT_EQ(season().CurrentTierIndex(), SeasonPassManager::TIERS_AMOUNT - 1);

    // All six at once: their keys in one grant, every slot at its amount.
    const int keys = std::accumulate(board().activeMissions.begin(), board().activeMissions.end(), 0,
        [](int sum, const SeasonPassMission& mission) { return sum + mission.keysReward; });
    // With a sum of zero, the payment check below would pass without any payment.
    ASSERT_GT(keys, 0);
    const int beforeAll = seasonEntry().tokensReceived;
    ScrollUpTo("Complete all missions");
    game().Tap("Complete all missions");
    EXPECT_EQ(Toast(), "All Season Pass missions completed");
    EXPECT_EQ(seasonEntry().tokensReceived, beforeAll + keys);
    for (size_t slot = 0; slot < board().activeMissions.size(); ++slot)
        EXPECT_EQ(board().currentAmountProgress[slot], board().activeMissions[slot].amount) << slot;

    // The first block's progress: back below its amount pays nothing, up to it pays the keys once, and again to the
    // amount nothing more.
    const SeasonPassMission easy = board().activeMissions[0];
    ASSERT_FALSE(easy.name.empty());
    const int before = seasonEntry().tokensReceived;
    ScrollTo("Progress/InputField");
    // The mission was completed and paid above, and lowering its progress below the amount makes
    // it payable again. With an amount of 6, say, the three entries would be 5, 6 and 11: the
    // first pays nothing, the second pays the keys, and the third is held to 6 and pays nothing
    // more.
    Enter("Progress/InputField", std::to_string(easy.amount - 1));
    EXPECT_EQ(board().currentAmountProgress[0], easy.amount - 1);
    EXPECT_EQ(seasonEntry().tokensReceived, before);
    Enter("Progress/InputField", std::to_string(easy.amount));
    EXPECT_EQ(seasonEntry().tokensReceived, before + easy.keysReward);
    Enter("Progress/InputField", std::to_string(easy.amount + 5));
    EXPECT_EQ(board().currentAmountProgress[0], easy.amount) << "held to the mission's amount";
    EXPECT_EQ(board().lastAmountProgress[0], easy.amount);
    EXPECT_EQ(seasonEntry().tokensReceived, before + easy.keysReward);

    ScrollUpTo(tokensRow);
    Enter(tokensRow + "/InputField", "120");
    EXPECT_EQ(seasonEntry().tokensReceived, 120);
    game().Step(2);
    // The row is looked up by its new title, so finding it also shows that the page was built
    // again.
    ScrollTo("Tokens Received: 120 Set:");
    // The six costs add up to 110. The 10 tokens left over do not pay for the next tier, so the
    // index stops at 6.
    EXPECT_EQ(season().CurrentTierIndex(), 6) << "0+20+20+20+25+25 of the tier costs stay within 120";
}

TEST_F(PassPagesPlayTest, AMissionPickedStartsInItsSlotARefusedOneAndItsSwitchOffChangeNothing)
{
    StartInSeason();
    OpenPage("Season Pass");
    // A copy is needed here, as a reference would compare the slot with itself and could not show
    // a change.
    const SeasonPassMission kept = board().activeMissions[0];
    ScrollTo(PICTURE_MISSION);
    game().Tap(PICTURE_MISSION);
    EXPECT_EQ(Toast(), "The mission does not meet the requirements to start!") << "no picture event runs";
    EXPECT_EQ(board().activeMissions[0], kept);
    game().Tap(PICTURE_MISSION);
    game().Step(2);
    EXPECT_EQ(board().activeMissions[0], kept) << "switching the refused toggle off keeps the slot's mission";

    const std::string wanted = "Earn 6 stars | Keys: 5";
    // Missions are drawn, so the slot may hold this one from the start. That has to be read before
    // the tap, and in that case there is no change to check.
    const bool alreadyThere = board().activeMissions[0].name == "earn_x_stars";
    ScrollTo(wanted);
    game().Tap(wanted);
    if (!alreadyThere) {
        EXPECT_EQ(Toast(), "Current easy mission #1 changed");
        EXPECT_EQ(board().activeMissions[0].name, "earn_x_stars");
        EXPECT_EQ(board().currentAmountProgress[0], 0);
        EXPECT_EQ(board().previousMissions.back().name, "earn_x_stars");
    }

    ScrollTo("Reroll Mission");
    game().Tap("Reroll Mission");
    EXPECT_EQ(Toast(), "Current easy mission #2 rerolled") << "the page stays scrolled to the second block";
    // The second block is index 1, and a reroll has to leave an easy mission in this slot.
    EXPECT_EQ(board().activeMissions[1].difficulty, SeasonPassMissionDifficulty::EASY);
    EXPECT_FALSE(board().activeMissions[1].name.empty());

    // The emptied name marks the slot, so a filled one afterwards shows that the reset drew a
    // mission for it.
    board().activeMissions[2].name.clear();
    Press("Reset Missions");
    EXPECT_EQ(Toast(), "Season Pass missions reset");
    EXPECT_FALSE(board().activeMissions[2].name.empty()) << "all six drawn anew";
    // Summed after the reset, since the new missions bring their own keys. The row must show this
    // sum, so the check covers the refresh of the page as well.
    const int keys = std::accumulate(board().activeMissions.begin(), board().activeMissions.end(), 0,
        [](int sum, const SeasonPassMission& mission) { return sum + mission.keysReward; });
    EXPECT_EQ(game().TextOf("Current Missions Tokens/Value"), std::to_string(keys));
}

TEST_F(PassPagesPlayTest, TheSeasonJumpsLandWhereTheirLabelsSayAndAnUnsetDateLeavesTheClock)
{
    StartInSeason();
    OpenPage("Season Pass");
    ScrollTo("Fwd to Last Chance, (-30s)");
    game().Tap("Fwd to Last Chance, (-30s)");
    EXPECT_EQ(Toast(), "Jumped to Last Chance (-30s)");
    // The last chance follows the season's endTime, so the jump is measured back from that date.
    EXPECT_TRUE(Near(clock().utcNow(), seasonEntry().endTime.AddSeconds(-30)));

    // The clock stands thirty seconds before the season's end, and the end of the last chance is
    // not set yet. The toast of the next row appears all the same, so the offset is what shows
    // that nothing moved.
    ASSERT_EQ(seasonEntry().lastChanceEndTime, DateTime::MIN);
    const TimeSpan offset = clock().offset();
    game().Tap("Fwd After Last Chance Finish, (+60s)");
    EXPECT_EQ(Toast(), "Last Chance Finished (+60s)");
    EXPECT_EQ(clock().offset(), offset) << "no last chance to count from: the clock stays";

    game().Tap("Fwd to missions finish, (-30s)");
    EXPECT_EQ(Toast(), "Jumped to missions finish (-30s)");
    const TimeSpan left = SeasonPassMissionsManager::instance().TimeRemaining();
    // The bound is 31 and not 30, which leaves a second for rounding.
    EXPECT_LE(left, TimeSpan::FromSeconds(31));

    game().Tap("Reset Season Pass");
    EXPECT_EQ(Toast(), "Season Pass reset");
    EXPECT_EQ(seasonEntry().seasonPassesAlreadyFinished, 0);
    EXPECT_EQ(seasonEntry().tokensReceived, 0);
}

TEST_F(PassPagesPlayTest, SeasonPremiumAndUnclaimShowInThePassAtOnce)
{
    StartInSeason();
    // Tier 0 is marked as claimed on both tracks, so that unclaiming has something to undo.
    seasonEntry().tierRewardClaimStatus[0] = {true, true};
    OpenPage("Season Pass");
    game().Tap("Premium Season Pass Active/Toggle");
    game().Wait(0.5f);
    EXPECT_TRUE(season().HasPremiumPass());
    EXPECT_TRUE(game().SavedProfile()["seasonPass"]["hasPremiumPass"].asBool());
    game().Tap("Unclaim ALL");
    EXPECT_EQ(Toast(), "All rewards unclaimed");
    ASSERT_EQ(seasonEntry().tierRewardClaimStatus.size(), 31u);
    EXPECT_FALSE(seasonEntry().tierRewardClaimStatus[0].free);
}

TEST_F(PassPagesPlayTest, ALockedSeasonPassBuildsItsShortPageAndTakesNoTokens)
{
    StartHome(3, Json::Object({{"seasonPass.enabled", true}}));
    OpenPage("Season Pass");
    EXPECT_TRUE(game().IsVisible("Current Tier: -1"));
    EXPECT_TRUE(game().IsVisible("SeasonPass still locked"));
    EXPECT_FALSE(game().IsVisible("Unclaim ALL"));
    // The row is on the short page too, so the tap goes through and the pass itself has to refuse
    // the tokens.
    ScrollTo(SECRET_BONUS_ROW);
    game().Tap(SECRET_BONUS_ROW);
    EXPECT_EQ(seasonEntry().tokensReceived, 0) << "a locked pass takes no tokens";
}

TEST_F(PassPagesPlayTest, TheLevelPassStartsOnFridayAcrossARestartAndOfflineOrUnsetLeavesTheClock)
{
    StartHome(30, Json::Object({{"levelPass.enabled", true}}));
    OpenPage("Level Pass");
    EXPECT_TRUE(game().IsVisible("Current Tier: 1"));
    EXPECT_TRUE(game().IsVisible("Levels remaining in the Pass: 45"));
    Press("Start New");
    EXPECT_EQ(Toast(), "Level Pass Started");
    // 18 December 2026 is a Friday, and the pass opens at 11:00.
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2026, 12, 18, 11)));
    game().WaitFor("the pass", [] { return levelPass().status() == LevelPassStatus::ACTIVE; });

    Press("Premium Level Pass Active/Toggle");
    game().Wait(0.5f);
    EXPECT_TRUE(levelPass().HasPremiumPass());
    levelEntry().tierRewardClaimStatus[2] = {true, true};
    Press("Unclaim ALL");
    EXPECT_EQ(Toast(), "All rewards unclaimed");
    ASSERT_EQ(levelEntry().tierRewardClaimStatus.size(), 9u);
    EXPECT_FALSE(levelEntry().tierRewardClaimStatus[2].premium);

    // Past its window the pass schedules the next one, so each jump is measured against the dates it read.
    const DateTime lastChanceEnd = levelEntry().lastChanceEndTime;
    // The season pass leaves this date unset while its season runs; the level pass has it already,
    // so the finish row can be used at once.
    ASSERT_NE(lastChanceEnd, DateTime::MIN) << "known from the start";
    Press("Fwd to Last Chance Finish, (-30s)");
    EXPECT_EQ(Toast(), "Jumped to Last Chance Finish(-30s)");
    EXPECT_TRUE(Near(clock().utcNow(), lastChanceEnd.AddSeconds(-30)));
    // Read after the first jump and copied before the second, because the row counts back from the
    // end date in force at that moment.
    const DateTime end = levelEntry().endTime;
    Press("Fwd to Last Chance, (-30s)");
    EXPECT_EQ(Toast(), "Jumped to Last Chance (-30s)");
    EXPECT_TRUE(Near(clock().utcNow(), end.AddSeconds(-30)));

    RestartAfterFocusLoss();
    // The range is lopsided on purpose: two seconds early covers rounding of the stored offset,
    // and twenty seconds late covers the time the restart takes.
    const TimeSpan sinceJump = clock().utcNow() - end.AddSeconds(-30);
    EXPECT_TRUE(sinceJump > TimeSpan::FromSeconds(-2) && sinceJump < TimeSpan::FromSeconds(20))
        << "kept by the restart";

    OpenPage("Level Pass");
    // Offline, the pass schedules nothing, so "Start New" gets no start time to jump to. The flag
    // is switched off again before "Reset", so that the rest of the test runs online.
    clock().cheatForceOffline = true;
    const TimeSpan before = clock().offset();
    Press("Start New");
    EXPECT_EQ(Toast(), "The next event start time is not correct");
    EXPECT_EQ(clock().offset(), before) << "nothing scheduled offline: the clock stays";
    clock().cheatForceOffline = false;
    Press("Reset");
    EXPECT_EQ(Toast(), "Level Pass reset");
    // The level pass counter goes back to -1, where the season pass counter goes back to 0.
    EXPECT_EQ(levelEntry().levelPassesAlreadyFinished, -1);
}

TEST_F(PassPagesPlayTest, ALockedLevelPassShowsItsShortPageAndItsRowsChangeNothing)
{
    StartHome(3, Json::Object({{"levelPass.enabled", true}}));
    OpenPage("Level Pass");
    // Compares the whole list in order, so an extra row, such as the premium toggle, would fail
    // the test as well as a lost one.
    EXPECT_EQ(ShownRows(),
        (std::vector<std::string>{"Current Tier: 0", "Current Habit Group: 0", "LevelPass still locked", "Start New",
            "Fwd to Last Chance, (-30s)", "Fwd to Last Chance Finish, (-30s)", "Fwd After Last Chance Finish, (+60s)",
            "Reset"}));
    const TimeSpan offset = clock().offset();
    game().Tap("Fwd After Last Chance Finish, (+60s)");
    EXPECT_EQ(clock().offset(), offset);
}

} // namespace
} // namespace rummage
