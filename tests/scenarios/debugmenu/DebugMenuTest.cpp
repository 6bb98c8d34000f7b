/*
 * Checks what opens the debug menu and what its pages change. Some tests unlock it, by code or by
 * flag, and show that the same gestures do nothing while it is locked; others open pages from the
 * root and compare the rows with the profile, the clock or the config behind them. Much of that
 * state sits in singletons, so the clock offset and the forced embedded levels are put back by the
 * tests that set them. The menu pauses a level in play, hence the waits for it to go on after a
 * close.
 */
#include "tests/scenarios/debugmenu/DebugMenuTest.h"
#include "analytics/DebugUnlock.h"
#include "app/strings/StringManager.h"
#include "backend/OnlineTimeManager.h"
#include "config/Config.h"
#include "game/PlayerStats.h"
#include "level/data/LevelManager.h"
#include "profile/account/ProfileDeepLinkRewards.h"
#include "profile/core/ProfileHomeButtons.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileVersionUpdate.h"
#include "segmentation/EngineRemoteConfig.h"

namespace rummage {
namespace {

TEST_F(DebugMenuTest, UnlockedItOpensFromEveryWayInMovesTheClockAndLocksAgain)
{
    StartAt(5);
    game().DoubleTap("Goals");
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(EngineRemoteConfig::UserAttributes()["cheatsEnabled"].asBool());
    // The stats are checked for the key itself, since while locked they leave it out rather than
    // carry false.
    EXPECT_FALSE(CollectPlayerStats(0).Has("cheatsEnabled"));

    // Letter case and outer spaces must not matter, so the code is altered in both ways before it
    // is submitted.
    std::string typed = DebugUnlock::GetUnlockCode({}, true);
    std::ranges::transform(typed, typed.begin(), ::toupper);
    ASSERT_TRUE(DebugUnlock::SubmitUnlockCode(" " + typed + " "));
    EXPECT_TRUE(EngineRemoteConfig::UserAttributes()["cheatsEnabled"].asBool());
    EXPECT_TRUE(CollectPlayerStats(0)["cheatsEnabled"].asBool());

    // In the level: the goals' double tap pauses it under the root page, and closing resumes it.
    game().DoubleTap("Goals");
    game().Until("debug");
    EXPECT_TRUE(level().paused());
    game().Tap("CloseButton");
    game().WaitFor("the level to go on", [] { return !level().paused(); });

    // The pause title, and from there a page and back to a fresh root.
    game().Tap("PauseButton");
    game().Until("pause");
    game().LongPress("Title", 1.5f);
    game().Until("debug");
    // Kept to compare with the root after the visit to a page, when the search has to be gone
    // again.
    const std::vector<std::string> everyEntry = ShownRows();
    game().Tap("SearchInputField");
    // The search ignores case and outer spaces; the two steps after it let the rows follow.
    game().Type("  SERVER tIME ");
    game().Step(2);
    EXPECT_THAT(ShownRows(), testing::ElementsAre("Server Time"));
    game().Tap("Server Time");
    game().Until("debugEntry");
    const DateTime before = OnlineTimeManager::instance().utcNow();
    game().Tap("DayIncrementButton");
    EXPECT_EQ(OnlineTimeManager::instance().offset(), TimeSpan::FromDays(1));
    // Only a lower bound holds here: time runs on between the two readings, so the gap is a day
    // plus a little, while the offset is a day exactly.
    EXPECT_GE(OnlineTimeManager::instance().utcNow() - before, TimeSpan::FromDays(1));
    EXPECT_EQ(game().TextOf("DayText"), "1 d");
    game().Back();
    game().Until("debug");
    EXPECT_EQ(ShownRows(), everyEntry) << "a fresh root shows every entry";
    EXPECT_EQ(game().TextOf("SearchInputField/Text"), "");

    // Close on a page closes both windows, down to the pause popup.
    game().Tap("Server Time");
    game().Until("debugEntry");
    game().Tap("CloseButton");
    game().Until("pause");
    EXPECT_THAT(Popups(), testing::ElementsAre("pause"));

    // The offset outlives the run once the game has lost the focus.
    game().Pause();
    game().Restart();
    game().WaitFor("the first screen", [&] { return !game().top().empty() && game().top() != "splash"; });
    EXPECT_EQ(OnlineTimeManager::instance().offset(), TimeSpan::FromDays(1));
    // The offset survives a restart, as just shown, so it has to be taken back by hand.
    OnlineTimeManager::instance().setOffset(TimeSpan::ZERO);

    // The settings' button, then the code once more locks every way in.
    PopupManager::instance().Close();
    game().Show("settings");
    game().Until("settings");
    game().Tap("DebugButton");
    game().Until("debug");
    game().Back();
    game().Until("settings");
    // The same call unlocks and locks: a valid code flips the state, so this second submission
    // takes the menu away.
    ASSERT_TRUE(DebugUnlock::SubmitUnlockCode(DebugUnlock::GetUnlockCode()));
    PopupManager::instance().Close();
    game().Show("settings");
    game().Until("settings");
    EXPECT_FALSE(game().IsVisible("DebugButton"));
    EXPECT_FALSE(EngineRemoteConfig::UserAttributes()["cheatsEnabled"].asBool());
}

TEST_F(DebugMenuTest, LongPressesOnTimerAndGoalsEndTheLevelOnlyWhileUnlocked)
{
    StartAt(5);
    game().LongPress("Goals", 1.5f);
    game().LongPress("TimerContainer", 1.5f);
    // Both presses were made while locked, and the level must still be running before the same
    // presses are tried unlocked.
    EXPECT_EQ(level().state(), Level::State::GAME_ON);

    DebugUnlock::setUnlocked(true);
    game().DoubleTap("LevelTexts");
    game().Until("debugEntry");
    EXPECT_EQ(game().TextOf("TitleText"), "Prototyping");
    EXPECT_TRUE(level().paused());
    // Read first and compared as a change, so the test holds whatever the default is.
    const bool wasEnabled = Config::instance().GetValue<bool>("game.selectionAssist.enabled");
    game().Tap("Toggle");
    game().Wait(0.5f);
    EXPECT_NE(Config::instance().GetValue<bool>("game.selectionAssist.enabled"), wasEnabled);
    game().Tap("CloseButton");
    game().WaitFor("the level to go on", [] { return !level().paused(); });

    game().LongPress("Goals", 1.5f);
    game().WaitFor("the victory", [] { return level().state() == Level::State::VICTORY; });

    // The victory has ended the level, so the time-up needs a new one, and the unlock is set again
    // for it.
    StartAt(5);
    DebugUnlock::setUnlocked(true);
    game().LongPress("TimerContainer", 1.5f);
    game().WaitFor("the time-up", [] { return level().state() == Level::State::DEFEAT_TIME_UP; });
}

TEST_F(DebugMenuTest, PagesActOnTheProfileAndAResetThatRebuildsItsPageOutlivesItsOwnRow)
{
    StartAt(5);
    Profile::instance().deeplinkrewards().linksRewarded = {"summer_gift", "spring_sale", "friend"};
    PopupManager::instance().Show("debug");
    game().Until("debug");
    OpenPage("Deep Links");
    EXPECT_EQ(game().TextOf("3 Links Rewarded"), "3 LINKS REWARDED");
    EXPECT_TRUE(game().IsVisible("Summer Gift"));
    // Reset rebuilds the page while the tapped row is still handling its tap, and the steps after
    // it let the new rows take over.
    game().Tap("Reset");
    game().Step(2);
    EXPECT_TRUE(game().IsVisible("No Deep Links Rewarded"));
    EXPECT_FALSE(game().IsVisible("Summer Gift"));
    EXPECT_TRUE(game().SavedProfile()["deepLinkRewards"]["linksRewarded"].empty());

    game().Back();
    game().Until("debug");
    OpenPage("Version Update");
    game().Tap("Simulate Mandatory Update");
    game().Step();
    EXPECT_EQ(game().TextOf("Result/Value"), "Mandatory Update");
    game().Tap("Reset");
    game().Step();
    EXPECT_EQ(game().TextOf("Result/Value"), "None");
    EXPECT_EQ(game().TextOf("Checked Version/Value"), "None");
    EXPECT_EQ(game().TextOf("Last Checked/Value"), "-");
    game().Tap("SetButton");
    const DateTime set = Profile::instance().versionUpdate().lastNewItemsPopupShown;
    // An unset date would lie far more than a second back, so the tight bound also proves that the
    // button wrote one.
    EXPECT_LE(DateTime::Now() - set, TimeSpan::FromSeconds(1));
    EXPECT_TRUE(game().IsVisible("ActiveContainer"));

    // A switch whose setter rebuilds the page, its own row included.
    game().Back();
    game().Until("debug");
    OpenPage("Levels Data");
    game().Tap("Toggle");
    game().Wait(0.5f);
    EXPECT_TRUE(LevelManager::instance().forceEmbedded);
    EXPECT_TRUE(game().IsVisible("Force"));
    LevelManager::instance().forceEmbedded = false;
}

TEST_F(DebugMenuTest, TheGeneralPageShowsTheFrameRateAndForcesTheClockOffline)
{
    StartAt(5);
    PopupManager::instance().Show("debug");
    game().Until("debug");
    OpenPage("General");
    // The page holds several toggles, so each is reached through the name of its row.
    game().Tap("FPS Meter/Toggle");
    game().Tap("Show Debug Info/Toggle");
    game().Tap("Force Offline/Toggle");
    game().Wait(1);
    EXPECT_TRUE(game().IsVisible("FpsText"));
    EXPECT_TRUE(OnlineTimeManager::instance().cheatForceOffline);
    EXPECT_FALSE(OnlineTimeManager::instance().ready());
    // The meter and the debug info act outside the menu, so they are checked once it has closed:
    // the meter stays, and the level text gains something below its first line.
    game().Tap("CloseButton");
    game().Step(2);
    EXPECT_TRUE(game().IsVisible("FpsText")) << "the meter outlives the menu";
    EXPECT_TRUE(screen().showDebug());
    EXPECT_THAT(game().TextOf("LevelTextRegular"), testing::StartsWith("LEVEL 5 normal\n"));
}

TEST_F(DebugMenuTest, HomeButtonsResetTheClicksAndTheTutorialSessions)
{
    StartAt(5);
    Profile::instance().meta().sessions = 9;
    Profile::instance().homeButtons().didClickedArray.fill(true);
    PopupManager::instance().Show("debug");
    game().Until("debug");
    OpenPage("Home Buttons");
    game().Tap("Reset Tutorial");
    EXPECT_EQ(Profile::instance().meta().sessions, 2);
    game().Tap("Reset");
    // A default DateTime is the unset date here, for which the row offers a button to set one.
    EXPECT_EQ(Profile::instance().homeButtons().lastClickedDate, DateTime());
    EXPECT_FALSE(Profile::instance().homeButtons().didClickedArray[0]);
    EXPECT_TRUE(game().IsVisible("SetButton")) << "the last opened row shows the unset date";
    EXPECT_EQ(game().SavedProfile()["meta"]["sessions"].asInt(), 2);
}

TEST_F(DebugMenuTest, ACodeTypedIntoTheSupportPopupUnlocksAndTheLevelTextsLongPressPlaysAPickedLevel)
{
    StartHome(5);
    game().Show("settings");
    game().Until("settings");
    game().LongPress("TitleTextContainer", 1.5f);
    game().Until("userSupportInput");
    std::string typed = DebugUnlock::GetUnlockCode({}, true);
    std::ranges::transform(typed, typed.begin(), ::toupper);
    game().Tap("CodeInput");
    // A space goes after the sixth character as well, so inner spaces must be ignored too. The
    // split needs a code of at least six characters, as substr would throw on a shorter one.
    game().Type(" " + typed.substr(0, 6) + " " + typed.substr(6) + " ");
    game().Tap("RedeemButton");
    game().Until("userSupportFeedback");
    EXPECT_TRUE(DebugUnlock::unlocked());
    EXPECT_EQ(game().State()["shownWith"]["title"].asString(),
        StringManager::GetString("userSupportFeedbackPopupTitleSuccess"));

    PopupManager::instance().Close();
    game().Show("game");
    game().Play();
    game().LongPress("LevelTexts", 1.5f);
    game().Until("levelEditorSelectLevel");
    EXPECT_TRUE(level().paused());
    game().Type("42");
    game().Tap("Element 0001");
    // Levels count from zero inside and from one on screen: 42 typed is index 41, and the label
    // below reads 42 again.
    game().WaitFor(
        "the picked level", [] { return level().index() == 41 && level().state() == Level::State::GAME_ON; });
    EXPECT_EQ(Profile::instance().progress().difficulty, LevelDifficulty::EASY);
    EXPECT_FALSE(level().paused());
    EXPECT_EQ(game().TextOf("LevelTextRegular"), StringManager::FormatString("gameScreenLevelFormat", 42));

    // Canceled, the picker resumes the level in play.
    game().LongPress("LevelTexts", 1.5f);
    game().Until("levelEditorSelectLevel");
    game().Tap("CloseButton");
    game().WaitFor("the level to go on", [] { return !level().paused(); });
    EXPECT_EQ(level().index(), 41);
}

} // namespace
} // namespace rummage
