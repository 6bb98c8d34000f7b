/*
 * Covers what follows a win: the result panel, the earnings passed on, the life given back, the ad
 * in between, and above all that the win reaches the disk. The tests of saving make writes fail,
 * by a simulated full disk or by folders that stand where files should go, and check the notice,
 * the retries and the last chance when the game is closed or paused. They read the file for what
 * was written and restart the game for what is loaded. The Victory tests win through the shared
 * fixture and look at the screen and its earnings.
 */
#include "ads/AdvertisingManager.h"
#include "app/windows/SaveNotice.h"
#include "economy/lives/LivesManager.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/io/Preferences.h"
#include "engine/io/SetAside.h"
#include "engine/scene/Scene.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "platform/Device.h"
#include "tests/scenarios/gameflow/GameScreenTest.h"
#include "tests/support/TempDir.h"

namespace rummage {
namespace {

using Victory = GameScreenTest;

TEST(FirstLaunch, PlaysLevelOneByTapsAndGoesStraightOnToLevelTwo)
{
    Driver game;
    game.Play();
    EXPECT_EQ(game.TextOf("LevelTexts"), "Level 1");
    game.Win();
    game.Wait(3);
    game.Tap("ContinueButton");
    // The index counts from 0, so 1 is level 2.
    game.WaitFor(
        "level 2", [] { return Level::current()->index() == 1; }, 2);
    game.Play();
    EXPECT_EQ(game.TextOf("LevelTexts"), "Level 2");
    EXPECT_FALSE(game.IsVisible("LevelCompletePanel"));
    // The saved number counts the levels won: 1 after the first, while the player is already in
    // level 2.
    EXPECT_EQ(game.SavedProfile()["progress"]["level"], 1);
}

/// A data folder whose every save fails, as on a full disk, until room is made: a folder stands where a save writes
/// its file first.
class FullFolder {
public:
    // A file cannot be opened for writing where a folder has its name, so the write fails on a
    // real disk without any simulated fault.
    FullFolder()
    {
        for (const std::filesystem::path& path : m_inTheWay)
            std::filesystem::create_directory(path);
    }

    const std::filesystem::path& path() const { return m_folder.path(); }

    void MakeRoom() const
    {
        // The folders are empty, which is what lets a plain remove delete them.
        for (const std::filesystem::path& path : m_inTheWay)
            std::filesystem::remove(path);
    }

private:
    // Must be declared before the array below, whose initialisers use its path; members are built
    // in the order of declaration.
    TempDir m_folder;
    std::filesystem::path m_inTheWay[2]
        = {m_folder.path() / "profile.dat.tmp", m_folder.path() / "preferences.json.tmp"};
};

/// Plays the player's next level by taps and wins it, the disk full from the victory on.
void WinOnAFullDisk(Driver& game)
{
    game.Play();
    // The subscriber is a local, so the victory has to come before this function returns. The
    // simulated full disk stays on after that.
    Tracked owner;
    // Switched on by the victory itself: saves up to that moment succeed, so the file keeps level
    // 6 and the win is the first thing that cannot be written.
    Level::current()->OnVictory.Subscribe(owner, [](Level&) { Files::SimulateFullDisk(true); });
    game.Win();
}

TEST(FullDisk, AWinIsSavedWhenThereIsRoomAgainAndThePlayerIsToldMeanwhile)
{
    Driver game({.profile = PlayerAtLevel(7)});
    WinOnAFullDisk(game);
    game.Wait(2);
    EXPECT_TRUE(game.IsVisible("SaveNotice/Banner"));
    EXPECT_EQ(game.TextOf("SaveNotice/Banner"),
        "Your progress can't be saved: this device is full. Free some space to keep it.");
    // Long enough for one timed retry, which fails again, and for the banner to fold into its
    // badge.
    game.Wait(SaveNotice::RETRY_SECONDS);
    EXPECT_EQ(game.SavedProfile()["progress"]["level"], 6) << "nothing may pass for saved";
    EXPECT_FALSE(game.IsVisible("SaveNotice/Banner"));
    EXPECT_TRUE(game.IsVisible("SaveNotice/Badge")) << "the notice stays, folded away";

    Files::SimulateFullDisk(false);
    // One more period brings the retry that succeeds; nothing else in the game asks for a save
    // here.
    game.Wait(SaveNotice::RETRY_SECONDS);
    EXPECT_EQ(game.SavedProfile()["progress"]["level"], 7);
    EXPECT_FALSE(game.IsVisible("SaveNotice/Badge"));
    game.Restart();
    game.Home();
    // Read after a restart, so it comes from the file and not from memory.
    EXPECT_EQ(Profile::instance().progress().savedLevel, 7);
}

TEST(FullDisk, AFirstStartThatCannotSaveIsToldAsAFullDeviceAndTheFirstWinWithRoomIsSaved)
{
    // Declared before the game, so that the folder outlives the driver that uses it.
    const FullFolder folder;
    Driver game({.dataDir = folder.path()});
    game.Wait(1);
    EXPECT_TRUE(game.IsVisible("SaveNotice/Banner"));
    EXPECT_EQ(game.TextOf("SaveNotice/Banner"),
        "Your progress can't be saved: this device is full. Free some space to keep it.");
    // Neither file may exist, not even an empty one that a later start would take for a damaged
    // save.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "profile.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "preferences.json"));

    folder.MakeRoom();
    game.Play();
    game.Win();
    game.Wait(3);
    EXPECT_EQ(game.SavedProfile()["progress"]["level"], 1);
    EXPECT_FALSE(game.IsVisible("SaveNotice/Badge"));
    // The device's identifier, made at the start, is written by a retry, with no change of its own to write it.
    game.Wait(SaveNotice::RETRY_SECONDS);
    const std::optional<std::string> preferences = Files::ReadAt(folder.path() / "preferences.json");
    // Stops the test before the empty optional is dereferenced in the next check.
    ASSERT_TRUE(preferences);
    EXPECT_EQ(Json::Parse(*preferences)["DeviceIdentifier"].asString(), Device::uniqueIdentifier());
    game.Restart();
    game.Home();
    EXPECT_EQ(Profile::instance().progress().savedLevel, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "profile.dat.bad")) << "nothing was damaged";
}

/// The two ways out of the front that leave no frame for the timed try: after a pause, a phone may end the game at
/// any time with no event.
const std::pair<std::string, void (Driver::*)()> ENDINGS[] = {{"closed", &Driver::Quit}, {"paused", &Driver::Pause}};

// Runs both endings with and without room, four games in all. With room the win must be saved by
// the ending itself, and without it the older save must survive.
TEST(FullDisk, AWinThatWaitsForRoomIsSavedWhenTheGameIsClosedOrSentToTheBackgroundAndOnlyThen)
{
    for (const auto& [ending, end] : ENDINGS) {
        for (const bool isRoomMade : {true, false}) {
            SCOPED_TRACE(testing::Message() << ending << (isRoomMade ? ", room made" : ", still full"));
            Driver game({.profile = PlayerAtLevel(7)});
            WinOnAFullDisk(game);
            game.Wait(3);
            // The simulation takes the opposite of the flag: room made switches the fault off,
            // still full leaves it on.
            Files::SimulateFullDisk(!isRoomMade);
            game.Wait(1);
            // Guards the premise: about 4 seconds after the win no timed retry may have saved it.
            // If RETRY_SECONDS were made shorter than that, this would stop the test instead of
            // letting it pass for the wrong reason.
            ASSERT_EQ(game.SavedProfile()["progress"]["level"], 6) << "the timed try is still to come";

            (game.*end)();
            // The win moves the saved level from 6 to 7, and a failed save leaves 6, which is also
            // what the restart has to load.
            const int saved = isRoomMade ? 7 : 6;
            EXPECT_EQ(game.SavedProfile()["progress"]["level"], saved)
                << "a save that still fails leaves the one before";
            game.Restart();
            game.Home();
            EXPECT_EQ(Profile::instance().progress().savedLevel, saved);
        }
    }
}

TEST(FullDisk, AFirstStartThatCannotSaveIsKeptWithItsDeviceIdentifierWhenTheGameIsClosedOrSentToTheBackground)
{
    for (const auto& [ending, end] : ENDINGS) {
        SCOPED_TRACE(ending);
        const FullFolder folder;
        Driver game({.dataDir = folder.path()});
        game.Wait(3);
        folder.MakeRoom();
        game.Wait(1);
        // As long as the file is missing, the ending below is what must write it.
        ASSERT_FALSE(std::filesystem::exists(folder.path() / "preferences.json")) << "the timed try is still to come";

        // Copied before the ending, to be compared with the file and again with what the restarted
        // game reports.
        const std::string identifier = Device::uniqueIdentifier();
        (game.*end)();
        const std::optional<std::string> preferences = Files::ReadAt(folder.path() / "preferences.json");
        ASSERT_TRUE(preferences);
        EXPECT_EQ(Json::Parse(*preferences)["DeviceIdentifier"].asString(), identifier);
        EXPECT_TRUE(game.SavedProfile().isObject());
        game.Restart();
        game.Wait(1);
        EXPECT_EQ(Device::uniqueIdentifier(), identifier);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "profile.dat.bad")) << "nothing was damaged";
    }
}

TEST(FullDisk, AFirstStartClosedOrSentToTheBackgroundBeforeItsSaveNoticeIsMadeKeepsWhatWaitsForRoom)
{
    for (const auto& [ending, end] : ENDINGS) {
        SCOPED_TRACE(ending);
        const FullFolder folder;
        Driver game({.dataDir = folder.path()});
        // Steps frame by frame to stop right where the first save has failed; a fixed wait could
        // run on until the notice exists. The null check comes first because there is no profile
        // in the first frames.
        for (int frame = 0; !Profile::existing() || !Profile::existing()->isUnsaved(); ++frame) {
            ASSERT_LT(frame, 100) << "the first save did not fail";
            game.Step();
        }
        // This is the case under test: no notice is in the scene yet, so the ending cannot rely on
        // one to save what is waiting.
        ASSERT_TRUE(Scene::instance().root().GetAllInChildren<SaveNotice>().empty()) << "still loading";
        const std::string identifier = Device::uniqueIdentifier();
        ASSERT_TRUE(Preferences::IsUnwritten());
        folder.MakeRoom();

        (game.*end)();
        const std::optional<std::string> preferences = Files::ReadAt(folder.path() / "preferences.json");
        ASSERT_TRUE(preferences);
        EXPECT_EQ(Json::Parse(*preferences)["DeviceIdentifier"].asString(), identifier);
        EXPECT_TRUE(game.SavedProfile().isObject());
    }
}

TEST(DamagedSave, ThatCannotBeSetAsideIsToldAsSuchAndNotAsAFullDevice)
{
    const std::pair<std::string, std::string> LANGUAGES[] = {
        {"English", "Your progress can't be saved: the save file is damaged and can't be moved aside."},
        {"Spanish", "No se puede guardar tu progreso: el archivo guardado está dañado y no se puede apartar."},
    };
    for (const auto& [language, notice] : LANGUAGES) {
        const TempDir folder;
        // Folders take the names from 1 to SetAside::NAMES, which leaves the damaged file none to
        // be moved to.
        for (int number = 1; number <= SetAside::NAMES; ++number)
            std::filesystem::create_directory(SetAsideName(folder.path() / "profile.dat", number));
        Files::WriteAt(folder.path() / "profile.dat", "damaged");
        Driver game({.dataDir = folder.path(), .language = language});
        game.Wait(1);
        EXPECT_TRUE(game.IsVisible("SaveNotice/Banner")) << language;
        EXPECT_EQ(game.TextOf("SaveNotice/Banner"), notice);
        // The damaged file has to stay as it was, since it may be the one copy of the player's
        // progress.
        EXPECT_EQ(Files::ReadAt(folder.path() / "profile.dat"), "damaged");
    }
}

TEST(DamagedSave, ThatCannotBeSetAsideIsNotWrittenOverWhenTheGameIsClosedThoughThePreferencesAre)
{
    const TempDir folder;
    for (int number = 1; number <= SetAside::NAMES; ++number)
        std::filesystem::create_directory(SetAsideName(folder.path() / "profile.dat", number));
    Files::WriteAt(folder.path() / "profile.dat", "damaged");
    // Blocks the preferences during the start, so that they are still unwritten when the game
    // closes. Without this they would be on the disk already and the last check would prove
    // nothing.
    const std::filesystem::path inTheWay = folder.path() / "preferences.json.tmp";
    std::filesystem::create_directory(inTheWay);
    Driver game({.dataDir = folder.path()});
    game.Wait(1);
    // Cleared before Quit, so that closing can write the preferences while the save stays blocked
    // by its taken names.
    std::filesystem::remove(inTheWay);
    game.Quit();
    EXPECT_EQ(Files::ReadAt(folder.path() / "profile.dat"), "damaged");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "preferences.json"));
}

TEST_F(Victory, ShowsTheResultAndHandsTheEarningsOn)
{
    // The slots are cleared before they are filled, so that this test's functions alone answer for
    // the event, and all this is done before the level starts, when the started features are
    // noted.
    StartAt(7, {}, [] {
        GameScreenHooks::startedFeatures.Clear("decorationEvent");
        GameScreenHooks::earnings.Clear("decorationEvent");
        GameScreenHooks::startedFeatures.Fill("decorationEvent", [](Level&) { return true; });
        GameScreenHooks::earnings.Fill("decorationEvent",
            {{"decorationItems", [](const auto& won) { return won.WasWonWith("decorationEvent"); }}});
    });
    // Whole seconds are shown and the rest is cut off: 65.9 is 1:05 and not 1:06.
    level().setTimeRemaining(65.9f);
    WinAtOnce();
    const int stars = level().stats().starsAwarded;

    game().Back();
    game().Wait(3);
    EXPECT_EQ(game().top(), "game") << "the back key neither pauses nor skips the entry";
    EXPECT_EQ(game().TextOf("StarsContainer/TimerContainer"), "1:05");
    // The number of stars is not fixed here: with 2 awarded, the first two must be lit and the
    // third not.
    for (int star = 1; star <= 3; ++star)
        EXPECT_EQ(game().IsVisible("StarOn0" + std::to_string(star)), star <= stars);
    EXPECT_FALSE(game().IsVisible("ObjectivesContainer"));

    // Once the entry is over, the same key continues, and the earnings are handed on.
    game().Back();
    const Params earnings = AwaitEarnings();
    EXPECT_TRUE(earnings.Get("backFromLevel", false));
    EXPECT_TRUE(earnings.Get("levelCompleted", false));
    // The default of -1 tells a missing entry from one that is 0.
    EXPECT_EQ(earnings.Get("stars", -1), stars);
    EXPECT_EQ(earnings.Get("decorationItems", -1), 1);
    EXPECT_EQ(earnings.Get("CommunityCollectionCurrency", -1), 0) << "not running at the start";
}

TEST_F(Victory, CannotBeUndoneByAPauseDuringTheOutro)
{
    StartAt(7);
    const int livesAtStart = lives().value();
    // Stops in the outro, where the level is decided but the victory has not been raised yet. The
    // pause button, the back key and a trip to the background are all tried in that gap.
    level().CheatWin();
    ASSERT_EQ(level().state(), Level::State::OUTRO);
    game().Tap("PauseButton");
    game().Back();
    Application::setPaused(true);
    Application::setPaused(false);
    game().WaitFor("the victory", [] { return level().state() == Level::State::VICTORY; });
    EXPECT_EQ(game().top(), "game") << "a decided level offers no pause, and so no way to give it up";
    EXPECT_EQ(Profile::instance().progress().savedLevel, 7);
    EXPECT_GE(lives().value(), livesAtStart);
}

TEST_F(Victory, GivesTheLifeBackUpToTheCapUnlessItWasFree)
{
    StartAt(7);
    const int cap = LivesManager::instance().maxLivesRechargeCap();
    // Plays one level and returns the saved number of lives after the win. The lives are set once
    // the level runs, so the cost of starting is not in the result. The screen must be done and
    // its popup closed before the next call can show the game again.
    const auto livesAfterWin = [&](int before) {
        game().Show("game");
        game().Play();
        lives() = before;
        WinAtOnce();
        const int after = game().SavedProfile()["lives"]["count"].asInt();
        game().Wait(2);
        game().Tap("ContinueButton");
        game().WaitFor("the screen to leave", [] { return screen().state() == GameScreen::State::DONE; });
        PopupManager::instance().Close();
        return after;
    };
    EXPECT_EQ(livesAfterWin(2), 3);
    // A count above the cap comes out at the cap and does not grow: with a cap of 5, for example,
    // 8 would become 5.
    EXPECT_EQ(livesAfterWin(cap + 3), cap);

    // While lives are unlimited a level costs none, so the win has nothing to give back and 2
    // stays 2.
    LivesManager::instance().GiveUnlimitedLives(30);
    LivesManager::instance().TryToTakeOneLife();
    EXPECT_EQ(livesAfterWin(2), 2);

    StartAt(3);
    EXPECT_EQ(livesAfterWin(2), 2) << "the first levels cost no life";
}

TEST_F(Victory, CountersFillTwoRowsAndPopInOneByOneAndBarsRun)
{
    // The bar does not play by itself, so its progress stays at 0 until the panel starts it.
    AddAsset("Templates/TestBar.xml", R"(<ProgressBar name="Bar" clips="Pop" play="none"/>)");
    StartAt(7, {}, [] {
        // Filled in a different order from the one in which the counters appear: three go to the
        // top row and two to the bottom one, and pictureEvent takes no place.
        for (const char* slot : {"holidayChallenge", "communityCollection", "decorationEvent", "pictureEvent",
                 "coloringPageEvent", "pearlChallenge"}) {
            LevelCompleteHooks::counters.Clear(slot);
            // The slot's name is captured by value, as the loop variable has moved on when the
            // function runs. Naming the object after it lets the checks below find each counter by
            // path.
            LevelCompleteHooks::counters.Fill(slot, [slot](const Level&, GenericLevelCompleteCounter& counter) {
                counter.object().setName(slot);
                return counter.name() != "pictureEvent";
            });
        }
        LevelCompleteHooks::bars.Clear("pinataParty");
        LevelCompleteHooks::bars.Fill("pinataParty", [](const Level&) { return LevelCompleteBar{"TestBar", "Out"}; });
    });
    WinAtOnce();
    // Gives how far an animation has run: 0 before it starts, 1 or more at its end.
    const auto progressOf
        = [](const char* path) { return screen().Bind(path)->GetInChildren<Animator>()->normalizedTime(); };

    game().WaitFor("the panel", [&] { return game().IsVisible("ContinueButton"); });
    // The first counter is past its middle while the second and the bar have not begun, which
    // shows that they take turns.
    game().WaitFor("the first counter", [&] { return progressOf("ObjectivesContainerTop/pearlChallenge") > 0.5f; });
    EXPECT_EQ(progressOf("ObjectivesContainerTop/decorationEvent"), 0);
    EXPECT_EQ(progressOf("Bar"), 0);
    game().WaitFor("the third", [&] { return progressOf("ObjectivesContainerTop/communityCollection") > 0.5f; });
    EXPECT_EQ(progressOf("ObjectivesContainerBottom/holidayChallenge"), 0);
    game().WaitFor("the last", [&] { return progressOf("ObjectivesContainerBottom/coloringPageEvent") >= 1; });
    EXPECT_FALSE(screen().Find("pictureEvent"));
    EXPECT_TRUE(screen().Bind<Animator>("Bar")->IsIn("Out"));
    EXPECT_GE(progressOf("Bar"), 1);
}

TEST_F(Victory, WaitsForItsInterstitial)
{
    // A chance of 100 percent leaves nothing to luck, and the minimum level of 1 lets the ad come
    // at level 7.
    StartAt(7, Json::Object({{"ads.interstitials.minimumLevel", 1}, {"ads.interstitials.showChancePercent", 100}}));
    // Without a loaded ad the screen would have nothing to wait for.
    game().WaitFor("an ad to load", [] { return AdvertisingManager::instance().CanShowInterstitial(true); });
    WinAtOnce();
    game().Wait(1.5f);
    game().Tap("ContinueButton");
    game().Wait(2);
    // Two seconds after the tap the screen is still in place, held by the open ad; the earnings
    // are awaited after the ad is closed.
    EXPECT_EQ(screen().state(), GameScreen::State::IDLE);
    TakeEventNames();
    EXPECT_EQ(EventNamed("adStarted")["adName"], "levelComplete");

    game().Tap("CloseButton");
    EXPECT_TRUE(AwaitEarnings().Get("levelCompleted", false));
}

} // namespace
} // namespace rummage
