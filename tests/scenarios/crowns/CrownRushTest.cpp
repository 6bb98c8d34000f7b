/*
 * Plays crown rush scenarios on a driven game: wins raise the crowns, the start of a level drops
 * bolts and clocks by their number, and quitting a level or closing the game in one loses them.
 * Launch builds the driver that the other helpers go through, so a test calls it first. Crowns are
 * then read in two places, the manager's current level in memory and the saved profile, while
 * prizes are counted from the items that reach the board.
 */
#include "backend/cloud/SaveProgressManager.h"
#include "features/events/crowns/CrownRushManager.h"
#include "features/events/tournaments/winstreak/WinStreakManager.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/Item.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "tests/driver/Driver.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

class CrownRushTest : public testing::Test {
protected:
    /// Bolts and clocks.
    using Prize = std::pair<int, int>;

    void Launch(int level, Json config = {}, DateTime now = DriverOptions().now)
    {
        DriverOptions options;
        options.profile = PlayerAtLevel(level);
        options.now = now;
        options.config = Json::Object({{"ads.interstitials.minimumLevel", 1000}, {"tutorials.inGameEnabled", false},
            {"crownRush.unlockLevel", 3}});
        // Applied last so that a test's own keys win: a crownRush.unlockLevel of 14 passed in
        // replaces the 3 above.
        options.config.SetAll(config);
        m_game.emplace(options);
        game().Home();
    }

    Prize PlayAndCountDrop()
    {
        Prize dropped;
        Tracked watcher;
        // Subscribed before Play, as items added during the start would otherwise go uncounted.
        // The callback writes to a local, so the subscription must not outlast this call.
        Board::OnItemAdded.Subscribe(&watcher, [&dropped](Item& item) {
            dropped.first += item.type() == ItemType::LIGHTNING_BOLT;
            dropped.second += item.type() == ItemType::CLOCK;
        });
        game().Play();
        game().Wait(2);
        return dropped;
    }

    void WinAndGoHome()
    {
        game().Win();
        game().Home();
    }

    Driver& game() { return *m_game; }
    static CrownRushManager& crowns() { return CrownRushManager::instance(); }
    int savedCrowns() { return game().SavedProfile()["progress"]["crownRushLevel"].asInt(-1); }

private:
    std::optional<Driver> m_game;
};

TEST_F(CrownRushTest, CrownsRiseWithWinsDropTheirPrizesAndAreLostWithALevel)
{
    Launch(3);
    // A player at the unlock level already holds one crown, so the rounds are played with 1, 2 and
    // 3 crowns. The third win adds none, which is why the count saved after the loop is still 3.
    for (const auto& [icon, prize] :
        {std::pair{"CrownIcon0", Prize{1, 1}}, {"CrownIcon1", {2, 1}}, {"CrownIcon2", {2, 2}}}) {
        EXPECT_TRUE(game().IsVisible(icon)) << icon;
        EXPECT_EQ(PlayAndCountDrop(), prize) << icon;
        WinAndGoHome();
    }
    EXPECT_EQ(savedCrowns(), 3);

    PlayAndCountDrop();
    // The three wins before have ended levels too; taking their events here leaves the quit's
    // levelEnded as the one found below.
    game().TakeEvents();
    game().Tap("PauseButton");
    game().Until("pause");
    game().Tap("QuitButton");
    game().Until("levelQuitConfirmation");
    game().Tap("ConfirmButton");
    game().Wait(1);
    EXPECT_TRUE(game().IsVisible("Tier03Icon"));
    game().Tap("ConfirmButton");
    game().Until("levelFailed");
    const Json events = game().TakeEvents();
    const auto ended = std::ranges::find(events.items(), Json("levelEnded"), [](const Json& e) { return e["name"]; });
    ASSERT_NE(ended, events.items().end());
    EXPECT_EQ((*ended)["params"]["userCrownCount"].asInt(), 3);

    game().Home();
    EXPECT_FALSE(game().IsVisible("CrownIcon2"));
    EXPECT_EQ(PlayAndCountDrop(), Prize(0, 0));
}

TEST_F(CrownRushTest, ClosingTheGameInALevelLosesTheCrowns)
{
    Launch(3);
    // A restart from the home screen is the control: the starting crown survives it, so the later
    // drop to 0 comes from being in a level.
    game().Restart();
    game().Home();
    EXPECT_EQ(crowns().currentLevel(), 1);
    game().Play();
    game().Restart();
    game().Home();
    EXPECT_EQ(crowns().currentLevel(), 0);
}

TEST_F(CrownRushTest, TheFourthCrownComesAndGoesWithTheTournament)
{
    Launch(40, {}, DateTime(2026, 12, 17, 12, 0, 0));
    game().Play();
    WinAndGoHome();
    ASSERT_TRUE(WinStreakManager::instance().IsWinStreakKnownAsActive());
    // Stands in for earlier wins, so that the next win alone has to bring the fourth crown.
    crowns().CheatSetLevel(3);
    game().Play();
    WinAndGoHome();
    EXPECT_TRUE(game().IsVisible("CrownIcon3"));

    game().Skip(3 * 24 * 3600);
    game().Wait(2);
    game().Home();
    EXPECT_EQ(savedCrowns(), 3);
}

TEST_F(CrownRushTest, TheTournamentsTestGivesTheFourthCrownItsOtherPrize)
{
    Launch(40, Json::Object({{"winStreak.crownHighRewardsTestActive", true}}), DateTime(2026, 12, 17, 12, 0, 0));
    game().Play();
    WinAndGoHome();
    crowns().CheatSetLevel(4);
    EXPECT_EQ(crowns().currentLevel(), 4);
    EXPECT_EQ(PlayAndCountDrop(), Prize(4, 3));
    // GetPrize counts crowns from one: 3 still gives the third crown's two bolts while the fourth
    // drops 4 bolts and 3 clocks.
    EXPECT_EQ(crowns().GetPrize(3).lightningBoltAmount, 2);
}

TEST_F(CrownRushTest, ACloudRestoreBringsItsOwnCrowns)
{
    Launch(3);
    Profile::instance().progress().crownRushLevel = 3;
    SaveProgressManager::SyncResult restored;
    restored.isDataRestored = true;
    // No sync runs here: the profile is changed by hand and the event raised with isDataRestored
    // set, after which the manager must hold the profile's 3.
    SaveProgressManager::OnSyncFinished.Raise(true, restored);
    EXPECT_EQ(crowns().currentLevel(), 3);
}

TEST_F(CrownRushTest, TheStripUnlocksAndItsPanelTakesTheFirstClose)
{
    Launch(13, Json::Object({{"crownRush.unlockLevel", 14}}));
    game().Tap("ButtonPlay");
    game().Until("preGame");
    EXPECT_EQ(game().TextOf("CrownRushTextLocked"), "Crown Rush opens at level 14");
    game().Tap("PlayButton");
    game().Until("game");
    // Winning level 13 brings the player to 14, the unlock level, with one crown of three.
    game().Play();
    WinAndGoHome();

    game().Tap("ButtonPlay");
    game().Until("preGame");
    EXPECT_FALSE(game().IsVisible("Cards/LockedContainer"));
    EXPECT_EQ(game().TextOf("Cards/ProgressBar"), "1/3");
    game().Tap("Cards/InfoButton");
    game().Wait(0.5f);
    EXPECT_TRUE(game().IsVisible("Tier01Container/Selected"));
    game().Back();
    game().Wait(0.5f);
    EXPECT_FALSE(game().IsVisible("Tier01Container"));
    EXPECT_EQ(game().top(), "preGame");
}

} // namespace
} // namespace rummage
